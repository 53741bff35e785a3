#pragma once
// A one-of-many choice made of check boxes, each known by a key: at most one is checked, a click on
// another one moves the choice there and a click on the checked one leaves it checked. Its generated
// subclass supplies the check boxes. A key that names no option clears the choice.

#include "core3/UI/CheckBox.h"
#include "core3/UI/ControlBase.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Core::UI {

class CCheckBox;

class CRadioGroup : public CControlBase {
public:
    using Option = std::pair<std::string, THolder<CCheckBox>>;
    using OptionList = std::vector<Option>;

    CRadioGroup();
    // Leaves the options' checked-changed events.
    ~CRadioGroup() override;

    // The attached event, then the options are taken over, all unchecked.
    void OnAttached() override;
    // The control's enabling, then the options' enabling; enabling checks the selected option again.
    void SetEnabled(bool enabled) override;

    // Handler of every option's checked-changed event.
    virtual void OnOptionChanged(THolder<CControlBase> sender);
    virtual void OnSelectionChanged();
    // Unchecks the selected option and checks the key's option, raising the selection-changed event; a
    // key that names no option leaves nothing selected and raises nothing.
    virtual void Select(std::string key);
    // The subclass's options in their order; a repeated key keeps its first check box.
    virtual OptionList& GetOptionList() = 0;
    virtual void BuildOptions();

    std::string GetSelectedKey() const { return m_selectedKey; }
    // Empty when nothing is selected.
    THolder<CCheckBox> GetSelectedOption() const { return GetOption(m_selectedKey); }
    // Empty for a key that names no option.
    THolder<CCheckBox> GetOption(const std::string& key) const;
    ControlEvent& GetSelectionChangedEvent() { return m_selectionChanged; }
    std::size_t GetOptionCount() const { return m_options.size(); }

private:
    void Listen(CCheckBox& option);
    void StopListening(CCheckBox& option);

    std::unordered_map<std::string, THolder<CCheckBox>> m_options;
    std::string m_selectedKey;
    ControlEvent m_selectionChanged;
};

} // namespace Core::UI
