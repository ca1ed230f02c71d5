#include "column/CBizContext_PF_ZHU.h"

CBizContext_PF_ZHU::CBizContext_PF_ZHU() = default;
CBizContext_PF_ZHU::~CBizContext_PF_ZHU() { for (auto& e : RowParmsMap) delete e.second; }

int CBizContext_PF_ZHU::ImpMacro(const CString& s, CParms& p) { return 0; }
void CBizContext_PF_ZHU::Init() {  }
CParms* CBizContext_PF_ZHU::GetParms(const int* row) { return nullptr; }
void CBizContext_PF_ZHU::InitComponentMode() {  }
void CBizContext_PF_ZHU::InitGraphicMode() {  }
void CBizContext_PF_ZHU::BuildFloorNumberMap() {  }
void CBizContext_PF_ZHU::BuildFloorTable() {  }
void CBizContext_PF_ZHU::InitRebarKindRows() {  }
void CBizContext_PF_ZHU::SetFloorBc(int row) {  }
void CBizContext_PF_ZHU::SetFloorHc(int row) {  }
int CBizContext_PF_ZHU::GetConcealedSectionSize(int row) { return 0; }
void CBizContext_PF_ZHU::AddParmsFromDataSet(NDataModelDataSet& dataSet, CParms& out) {  }
void CBizContext_PF_ZHU::CountSideBars() {  }
void CBizContext_PF_ZHU::FillFloorDJXS() {  }
void CBizContext_PF_ZHU::UpdateMaxDiaLaps() {  }
int CBizContext_PF_ZHU::GetRowFloorId(int row) { return 0; }
CParms* CBizContext_PF_ZHU::GetRowParms(int row) { return nullptr; }
void CBizContext_PF_ZHU::AddRowParms(int row, CParms& target) {  }
void CBizContext_PF_ZHU::SetFloorValue(const CString& field, int row, const CString& value) {  }
CString CBizContext_PF_ZHU::GetFloorValue(const CString& field, int row) { return CString(); }
int CBizContext_PF_ZHU::GetFloorIdOfNumber(const CString& number) { return 0; }
int CBizContext_PF_ZHU::GetFloorHeight(int row) { return 0; }
int CBizContext_PF_ZHU::GetFirstFloorHeight() { return 0; }
int CBizContext_PF_ZHU::GetTopElevation(int row) { return 0; }
int CBizContext_PF_ZHU::GetBottomElevation(int row) { return 0; }
int CBizContext_PF_ZHU::GetHeightLessNode(int row) { return 0; }
int CBizContext_PF_ZHU::GetTotalHeight() { return 0; }
int CBizContext_PF_ZHU::GetTQD(int row) { return 0; }
int CBizContext_PF_ZHU::GetCover(int row) { return 0; }
int CBizContext_PF_ZHU::GetFloorBc(int row) { return 0; }
int CBizContext_PF_ZHU::GetFloorHc(int row) { return 0; }
int CBizContext_PF_ZHU::GetBLegCount(int row) { return 0; }
int CBizContext_PF_ZHU::GetHLegCount(int row) { return 0; }
int CBizContext_PF_ZHU::GetBLegType(int row) { return 0; }
int CBizContext_PF_ZHU::GetHLegType(int row) { return 0; }
int CBizContext_PF_ZHU::GetQBZJDiameter(int row) { return 0; }
int CBizContext_PF_ZHU::IsCircularSection(int row) { return 0; }
int CBizContext_PF_ZHU::GetBBZJSL(int row, int n) { return 0; }
int CBizContext_PF_ZHU::GetHBZJSL(int row, int n) { return 0; }
int CBizContext_PF_ZHU::GetSideBarTotal(int row, int n) { return 0; }
CString CBizContext_PF_ZHU::GetPositionLetter() { return CString(); }
int CBizContext_PF_ZHU::GetPositionClass(int row) { return 0; }
int CBizContext_PF_ZHU::GetANZLX() { return 0; }
int CBizContext_PF_ZHU::GetEffectiveType() { return 0; }
int CBizContext_PF_ZHU::IsSingleFloor(int row) { return 0; }
int CBizContext_PF_ZHU::IsFirstStoreyRow(int row) { return 0; }
int CBizContext_PF_ZHU::IsRowOneAboveFoundation(int row) { return 0; }
int CBizContext_PF_ZHU::GetMGZ(int row, float diameter, const CString& grade, int tqd) { return 0; }
int CBizContext_PF_ZHU::GetDJZ(CParms& parms, CString& out) { return 0; }
CString CBizContext_PF_ZHU::GetFloorDJXS(int row, const CString& diameter) { return CString(); }
CString CBizContext_PF_ZHU::LookupLapForm(const CString& diameter, const CString& table) { return CString(); }
int CBizContext_PF_ZHU::GetFloorPosition(int row) { return 0; }
int CBizContext_PF_ZHU::GetClearHeight(int comType, int row) { return 0; }
int CBizContext_PF_ZHU::CheckHLength(int row) { return 0; }
void CBizContext_PF_ZHU::PrepareComponentParms() {  }
void CBizContext_PF_ZHU::PrepareGraphicParms() {  }
void CBizContext_PF_ZHU::DeclareFloorParms(CParms& p, CParms& t) {  }
void CBizContext_PF_ZHU::AddConstructionalParms(CParms& p, CParms& t) {  }
CString CBizContext_PF_ZHU::ReplaceLapSymbol(const CString& formula) { return CString(); }
void CBizContext_PF_ZHU::FixGjgsFormula(CParms& p) {  }
void CBizContext_PF_ZHU::AddFloorParms(int row, CParms& t) {  }
void CBizContext_PF_ZHU::FillFloorParms(int row, CParms& t) {  }
void CBizContext_PF_ZHU::FillConstructionalFloorParms(int row, CParms& t) {  }
CString CBizContext_PF_ZHU::SelectFormulaPart(const CString& formula, int part, int item) { return CString(); }
CString CBizContext_PF_ZHU::GetXlccdFormula(int row) { return CString(); }
CString CBizContext_PF_ZHU::GetSlccdFormula(int row) { return CString(); }
CString CBizContext_PF_ZHU::GetXlxcdFormula(int row) { return CString(); }
CString CBizContext_PF_ZHU::GetFxlccdFormula(int row) { return CString(); }
CString CBizContext_PF_ZHU::GetFslccdFormula(int row) { return CString(); }
CString CBizContext_PF_ZHU::GetBjmwzcdFormula(int row, int row2, int kind) { return CString(); }
CString CBizContext_PF_ZHU::EvalFxlccd(int row) { return CString(); }
int CBizContext_PF_ZHU::IsRowOfCurrentFloor(CParms& p) { return 0; }
int CBizContext_PF_ZHU::CalMode() { return 0; }
CString CBizContext_PF_ZHU::GetZoneFormula(int row, const wchar_t* name, bool lapFormChoice, bool frameTypesOnly) { return CString(); }
int CBizContext_PF_ZHU::GetGroupFloorId(CParms& p, bool graphic) { return 0; }
