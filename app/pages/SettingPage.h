#pragma once
// The base of the setting pages: modeless child dialogs of the main window
// that the sub-screens show one at a time. Before a page is first shown in a
// visit the host sends it UM_PAGELOAD (controls from the records); when the
// visit ends, UM_PAGESTORE (records from the controls, then every setting of
// the page is written for TEL1 and then TEL2). Enter and Esc inside a page
// neither close nor hide it.
//
// The host passes the visit's CAdapterWrite as lParam of UM_PAGESTORE, so
// that the stores of one visit end in one message; a store sent without one
// writes and reports on its own.
//
// Tab and Esc in a page belong to the window that shows it, whose keyboard
// goes round its own spots and the shown page's controls in one ring.
#include <functional>

#include "app/common/AdapterWrite.h"
#include "model/AnaSetting.h"
#include "platform/dialog/PageDialog.h"

class CSettingPage : public platform::PageDialog {
public:
    // The page is made from the page template nTemplateId (CreatePage).
    explicit CSettingPage(int nTemplateId);

    int TemplateId() const { return m_nTemplateId; }

    bool PreTranslateMessage(platform::Message& message) override;

protected:
    // Displays with large fonts (g_nScreenAspectX above 96) get the page
    // with the 7-point font.
    int PagePointSize() const override;

    // Writes one setting of one record (g_anaSetting) to the adapter as part
    // of the store; a setting the adapter does not take gets its old value
    // back in the record. Only while a store runs.
    TaAnswer SendSetting(CAnaSetting& record, int nSetting);
    // Sends one setting from both records: TEL1, then TEL2.
    void SendSettingForBothPorts(int nSetting);
    // Both host messages answer 1.
    void OnPageLoad(std::function<void()> load);
    void OnPageStore(std::function<void()> store);

private:
    int m_nTemplateId;
    CAdapterWrite* m_pWrite = nullptr;
};

// The point size of the pages on large-font displays.
constexpr int kLargeFontPointSize = 7;
