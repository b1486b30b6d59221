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
    // The screen's text aspect (dots per inch) the page is made for, 96
    // unless set before the page is created. Displays with large fonts
    // (above 96) get the page with the 7-point font.
    void SetScreenAspectX(int nAspectX) { m_nScreenAspectX = nAspectX; }

    // The adapter session whose records the page shows and writes; set
    // before the page is created.
    void SetSession(CAdapterSession& session) { m_pSession = &session; }

    bool PreTranslateMessage(platform::Message& message) override;

protected:
    int PagePointSize() const override;

    // The session's records: TEL1 at [0], TEL2 at [1].
    CAnaSetting (&Records() const)[2] { return m_pSession->Records(); }
    CAdapterSession& Session() const { return *m_pSession; }

    // Writes one setting of one of the records to the adapter as part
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
    int m_nScreenAspectX = 96;
    CAdapterSession* m_pSession = nullptr;
    CAdapterWrite* m_pWrite = nullptr;
};

// The point size of the pages on large-font displays.
constexpr int kLargeFontPointSize = 7;
