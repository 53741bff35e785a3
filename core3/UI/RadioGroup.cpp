#include "core3/UI/RadioGroup.h"

#include "core3/Delegate.h"
#include "core3/UI/CheckBox.h"

#include <algorithm>

namespace Core::UI {

namespace {
    using OptionDelegate = CMethodDelegate1<CRadioGroup, void, THolder<CControlBase>>;
}

CRadioGroup::CRadioGroup() = default;

CRadioGroup::~CRadioGroup()
{
    // The check boxes may outlive the group in other hands.
    for (const auto& [key, option] : m_options)
        StopListening(*option);
}

void CRadioGroup::Listen(CCheckBox& option)
{
    option.GetCheckedChangedEvent().Add(OptionDelegate::Create(this, &CRadioGroup::OnOptionChanged));
}

void CRadioGroup::StopListening(CCheckBox& option)
{
    option.GetCheckedChangedEvent().Remove(OptionDelegate::Create(this, &CRadioGroup::OnOptionChanged));
}

void CRadioGroup::OnAttached()
{
    const THolder<CControlBase> self = KeepAlive();
    CControlBase::OnAttached();
    BuildOptions();
}

void CRadioGroup::BuildOptions()
{
    // Attached again (moved to another parent control): the options are taken over afresh.
    for (const auto& [key, option] : m_options)
        StopListening(*option);
    m_options.clear();

    // A copy: the options' handlers run while it is walked.
    const OptionList options = GetOptionList();
    for (const auto& [key, option] : options) {
        if (!option)
            continue;
        option->SetChecked(false);
        // A check box listed under two keys is listened to once.
        StopListening(*option);
        Listen(*option);
        m_options.emplace(key, option);
    }
}

void CRadioGroup::SetEnabled(bool enabled)
{
    CControlBase::SetEnabled(enabled);
    for (const auto& [key, option] : m_options)
        option->SetEnabled(enabled);
    if (!enabled)
        return;
    if (const THolder<CCheckBox> selected = GetSelectedOption())
        selected->SetChecked(true);
}

void CRadioGroup::OnOptionChanged(THolder<CControlBase> sender)
{
    const auto found = std::find_if(m_options.begin(), m_options.end(),
        [&](const auto& entry) { return THolder<CControlBase>(entry.second) == sender; });
    if (found == m_options.end())
        return;
    const THolder<CControlBase> self = KeepAlive();
    if (found->first != m_selectedKey) {
        Select(found->first);
        return;
    }
    // A click on the checked option unchecked it: undone at once.
    found->second->SetChecked(true);
}

void CRadioGroup::OnSelectionChanged() { m_selectionChanged.Invoke(ThisControl()); }

void CRadioGroup::Select(std::string key)
{
    const THolder<CControlBase> self = KeepAlive();
    if (!m_selectedKey.empty()) {
        // The group does not hear its own unchecking.
        const THolder<CCheckBox> previous = GetOption(m_selectedKey);
        if (previous) {
            StopListening(*previous);
            previous->SetChecked(false);
            Listen(*previous);
        }
    }
    const THolder<CCheckBox> option = GetOption(key);
    if (!option) {
        m_selectedKey.clear();
        return;
    }
    m_selectedKey = key;
    option->SetChecked(true);
    OnSelectionChanged();
}

THolder<CCheckBox> CRadioGroup::GetOption(const std::string& key) const
{
    const auto found = m_options.find(key);
    return found == m_options.end() ? THolder<CCheckBox>() : found->second;
}

} // namespace Core::UI
