#pragma once
#include <string>

#include "app/pages/SettingPage.h"
#include "platform/dialog/ControlRefs.h"

// フッキング微調整: three hooking times per port (settings 25
// m_anaHookValidTime, 26 m_anaOnHookTime, 27 m_anaHookFinishTime), each the
// index of the item chosen in its combo box.
class CHookTimePage : public CSettingPage {
public:
    CHookTimePage();

    // The edit fields of the boxes, TEL1 and TEL2 of each setting in turn;
    // the values come from the selections, not from these.
    std::string m_strTimes[6];

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    platform::ComboBoxRef Box(int id) const;
    void Load();
    void Store();
};
