#pragma once
// What the stirrup and multi-row cell analyses need of the business object that
// owns them: its working parameters, its script run and rebar item, and three
// of its shared operations. The wizard business base implements it; the
// analyses never write rows any other way.
#include <string>
#include <type_traits>

#include "common/BarTextParts.h"
#include "platform/base/CParms.h"

class CXDF_AnalyseOwner
{
public:
    virtual ~CXDF_AnalyseOwner() = default;

    // The one list of working parameters every rebar item copies.
    virtual CParms& GetWorkParms() = 0;
    // The working value of a name, "" when there is none.
    virtual CString GetParmValue(const CString& name) const = 0;
    // Fills a list with the defaults, drawing and component parameters and the result template.
    virtual void InitDefaultParms(CParms& parms) = 0;
    // Sets name, value, caption and type of the working parameter, adding it when missing.
    virtual void SetOrAddParm(const CString& name, const CString& value, const CString& caption, int type) = 0;

    // One script run with a prepared list: 1 when not applicable or run, 0 on an engine error.
    virtual int ImpMacro(CParms& parms, const CString& script, const CString& name) = 0;
    // One rebar item on a bar text given directly (no skip rule, no upper-casing),
    // read by notation form 1 to 8 (any other as 1) and the needs set beside it.
    virtual int ImpMacroItem(const CString& text, const CString& name, const CString& script, int form) = 0;
    // ImpMacroItem as the analyses call it: the form's needs are set beside
    // its number for the item, which reads them by FormBeside.
    int ImpMacroItemOfForm(const CString& text, const CString& name, const CString& script,
                           const tavrin::ItemForm& form)
    {
        return WithFormBeside(text, form, [&] { return ImpMacroItem(text, name, script, form.number); });
    }

    // The form an item step called with number reads by: the needs its caller
    // set beside it for key (the parameter code or bar text of the item), and
    // none for a step called with the number alone.
    tavrin::ItemForm FormBeside(const CString& key, int number) const
    {
        if (m_besideSet && m_besideKey == key && m_beside.number == number) return m_beside;
        return tavrin::ItemForm(number);
    }

    // The combined stirrup type the rebar settings give for a leg count, "1" without one.
    virtual CString GetCombinedType(int legs) = 0;
    // The count clamped to legs .. 2 * legs - 1.
    virtual int ClampBarCount(int count, int legs) = 0;
    // A field (GJSL, d, JB, jj) of the bar text held by a working parameter, "" when empty or unparsable.
    virtual CString GetRebarSpecValue(const CString& code, const CString& field) = 0;

protected:
    // Runs run with form's needs set beside the item of key, and the needs
    // of any item around it back afterwards (also when run throws). The key is
    // copied before anything changes; putting back swaps the key's text and
    // copies plain values, so it cannot throw.
    template <class Run>
    int WithFormBeside(const CString& key, const tavrin::ItemForm& form, Run&& run)
    {
        CString held(key);
        struct Restore
        {
            CXDF_AnalyseOwner& owner;
            bool set;
            std::wstring& key; // the key of the item around it, once swapped in
            tavrin::ItemForm form;
            ~Restore()
            {
                owner.m_besideSet = set;
                owner.m_besideKey.str().swap(key);
                owner.m_beside = form;
            }
        } restore{*this, m_besideSet, held.str(), m_beside};
        static_assert(std::is_nothrow_copy_assignable<tavrin::ItemForm>::value, "a form is put back without throwing");
        m_besideKey.str().swap(held.str());
        m_besideSet = true;
        m_beside = form;
        return run();
    }

private:
    bool m_besideSet = false;
    CString m_besideKey;
    tavrin::ItemForm m_beside{1};
};
