#pragma once
// The graphic tests' project: tests/fixtures/graphic on the real steel service.
#include <gtest/gtest.h>
#include <string>

#include "macro/CMacroImpManager.h"
#include "platform/mfc/CString.h"
#include "support/ProjectFixture.h"

namespace graphictest {

inline std::string U(const CString& text)
{
    return text.ToUtf8();
}

class GraphicFixture : public tavrintest::ProjectFixture
{
protected:
    explicit GraphicFixture(std::string folder = "graphic") : ProjectFixture(std::move(folder), "tavrin-graphic") {}

    void SetUp() override
    {
        ProjectFixture::SetUp();
        CMacroImpManager::Release();
    }
};

} // namespace graphictest
