// Which parts of a stirrup text an entry leaves unread: the entry's own cut
// and the cells it runs decide (tavrin::UnreadStirrupParts).
#include "common/StirrupTextParts.h"
#include "wizard/CXDF_GJAnalyse.h"

std::wstring CXDF_GJAnalyse::PrintOfCells(const CString& text, const Cut& cut, bool firstCellOnly) const
{
    CXDF_GJAnalyse probe(m_owner);
    cut(probe, text);
    std::wstring print;
    for (INT_PTR i = 0, n = probe.m_cells.GetSize(); i < n && (i == 0 || !firstCellOnly); ++i) {
        const CXDF_GJCell* c = probe.m_cells[i];
        const int z = c->GetLegCount(), t = c->GetLegType();
        // The leg type counts where it names a kind of the legs; elsewhere the settings' type stands.
        const bool kind = ((z == 4 || z == 5) && (t == 1 || t == 2)) || (z == 6 && t >= 1 && t <= 3);
        print += c->GetJB().str() + L"," + std::to_wstring(c->GetDiameter()) + L"," + std::to_wstring(c->GetCount()) + L"," +
                 std::to_wstring(c->GetDenseCount1()) + L"," + std::to_wstring(c->GetDenseCount2()) + L"," +
                 std::to_wstring(c->GetSpacing1()) + L"," + std::to_wstring(c->GetSpacing2()) + L"," +
                 std::to_wstring(c->GetNonDenseSpacing()) + L"," + std::to_wstring(z) + L"," +
                 std::to_wstring(kind ? t : -1) + L"," + c->GetFormMark().str() + L";";
    }
    return print;
}

void CXDF_GJAnalyse::NoteUnreadParts(const CString& written, const Cut& cut, bool firstCellOnly)
{
    m_read = true;
    m_unreadParts = tavrin::UnreadStirrupParts(
        ReadAs(written), [&](const CString& text) { return PrintOfCells(text, cut, firstCellOnly); });
}
