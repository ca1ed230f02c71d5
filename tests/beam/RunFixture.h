#pragma once
// Tests of the bar runs, their matrices and the beam driver run on beams of
// the fixture project (tests/fixtures/beam, ids from 6000) through the real
// component-method data access and beam context.
#include <initializer_list>
#include <memory>
#include <vector>

#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_Analyse.h"
#include "frame/CBizDataAccess_Com.h"
#include "support/ProjectFixture.h"

namespace beamtest {

typedef CPF_LIANG_Analyse::CLIANG_MatrixCell BarRun;
typedef CPF_LIANG_Analyse::CellArray Runs;

// A kind's matrix in miniature: owns its runs and takes its levels from a list.
class TestMatrix : public CPF_LIANG_Analyse::CLIANG_Matrix
{
public:
    explicit TestMatrix(CBizContext_PF_LIANG* context, std::vector<int> levels = {})
        : CLIANG_Matrix(context), m_levels(std::move(levels)) {}
    ~TestMatrix() override
    {
        for (BarRun* run : m_cells) delete run;
    }
    Runs* GetCells() override { return &m_cells; }
    int GetLevelStep(int a, int b) override { return m_levels.empty() ? 0 : m_levels.at(a) - m_levels.at(b); }

    BarRun* Add(BarRun* run)
    {
        m_cells.Add(run);
        return run;
    }
    BarRun* At(int i) { return m_cells.GetAt(i); }
    int Size() const { return static_cast<int>(m_cells.GetSize()); }

    Runs m_cells;
    std::vector<int> m_levels;
};

// A new run of count bars of text in row, from first to last span.
inline BarRun* MakeRun(int first, int last, int count, const wchar_t* text = L"C25", int row = 1)
{
    BarRun* run = new BarRun;
    run->SetSpan(first);
    run->SetLastSpan(last);
    run->SetCount(count);
    run->SetText(text);
    run->SetRow(row);
    run->ParseDiameter();
    return run;
}

class BeamFixture : public tavrintest::ProjectFixture
{
protected:
    BeamFixture() : ProjectFixture("beam", "tavrin-beam-runs") {}

    // The context of a fixture beam, attached and initialised.
    CBizContext_PF_LIANG* Open(int comId, int comType)
    {
        m_access = std::make_unique<CBizDataAccess_Com>(comId, comType);
        m_context = std::make_unique<CBizContext_PF_LIANG>();
        m_context->Attach(m_access.get());
        m_context->Init();
        return m_context.get();
    }

    void TearDown() override
    {
        m_context.reset();
        m_access.reset();
        ProjectFixture::TearDown();
    }

    // Four spans 6000 long, supports 300 + 300; widths 300, 250, unreadable,
    // unreadable; break texts on spans 1 and 2.
    static const int kRunsBeam = 6100;

    std::unique_ptr<CBizDataAccess_Com> m_access;
    std::unique_ptr<CBizContext_PF_LIANG> m_context;
};

} // namespace beamtest
