#include "platform/steel/CHjdDataSetOpr.h"

#include <sstream>
#include <pugixml.hpp>
#include "platform/table/NDataModelDataSet.h"

namespace {
CHjdDataSetOpr* g_instance = nullptr;

bool KeyIs(const pugi::xml_node& item, const char* name, int key)
{
    pugi::xml_attribute a = item.attribute(name);
    return a && a.as_int(key + 1) == key;
}

bool LoadNode(const pugi::xml_node& node, NDataModelDataSet* target)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    CString xml(out.str());
    return target->LoadDataSetXMLBuf(xml, 1) != 0;
}

// The Item to read: with keys, the first whose k1 and k2 match; without, the
// first Item, or the root itself when it holds the data sets directly.
int Split(const wchar_t* xml, bool keyed, int k1, int k2, NDataModelDataSet* mainFace, NDataModelDataSet* other)
{
    if (!xml || !mainFace || !other)
        return 0;
    pugi::xml_document doc;
    std::string bytes = WideToUtf8(xml);
    if (!doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8))
        return 0;
    pugi::xml_node root = doc.child("Hjd");
    if (!root)
        return 0;
    pugi::xml_node item;
    for (pugi::xml_node n = root.child("Item"); n; n = n.next_sibling("Item")) {
        if (!keyed || (KeyIs(n, "k1", k1) && KeyIs(n, "k2", k2))) {
            item = n;
            break;
        }
    }
    if (!item && !keyed && root.child("DataSet"))
        item = root;
    if (!item)
        return 0;
    pugi::xml_node first = item.child("DataSet");
    if (!first)
        return 0;
    mainFace->Reset();
    other->Reset();
    if (!LoadNode(first, mainFace))
        return 0;
    pugi::xml_node second = first.next_sibling("DataSet");
    if (second && !LoadNode(second, other))
        return 0;
    return 1;
}
} // namespace

CHjdDataSetOpr* CHjdDataSetOpr::Instance()
{
    if (!g_instance)
        g_instance = new CHjdDataSetOpr();
    return g_instance;
}

void CHjdDataSetOpr::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

CHjdDataSetOpr::~CHjdDataSetOpr()
{
    delete m_mainFace;
}

NDataModelDataSet* CHjdDataSetOpr::GetMainFaceDataSet()
{
    if (!m_mainFace) {
        m_mainFace = new NDataModelDataSet();
        for (const wchar_t* f : {L"GJMC", L"GJValue", L"LenValue", L"SLValue"})
            m_mainFace->AddField(f, NDataModelBaseDataSet::FT_WSTRING, 0);
    }
    m_mainFace->Reset();
    return m_mainFace;
}

int CHjdDataSetOpr::GetDataSet(const wchar_t* xml, NDataModelDataSet* mainFace, NDataModelDataSet* other)
{
    return Split(xml, false, 0, 0, mainFace, other);
}

int CHjdDataSetOpr::GetDataSet(int k1, int k2, const wchar_t* xml, NDataModelDataSet* mainFace,
                               NDataModelDataSet* other)
{
    return Split(xml, true, k1, k2, mainFace, other);
}
