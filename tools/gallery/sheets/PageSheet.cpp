// The setting pages as the sub-screens show them: each page loaded from
// sample records and placed in a grey panel of the sub-screens' size, at
// the normal and at the large-font resolution.
#include <memory>
#include <string>

#include "GalleryWindow.h"
#include "common/PrivateMessages.h"
#include "app/pages/SettingPages.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "sheets/Sheets.h"

using namespace platform;

namespace gallery {
namespace {

// Width and height in pixels of the panel window the pages are created in, used for both
// resolutions.
constexpr int kPanel = 244;

// Values that check a row in every group and show text in every edit.
void SampleRecords(CAdapterSession& session) {
    // Each record is reset to its defaults first, then given values that mostly differ by port.
    // For example, m_anaPrivateCall is 0 on port 0 and 1 on port 1, and m_anaSikibetuTyakusinn is
    // the reverse.
    for (int port = 0; port < 2; ++port) {
        CAnaSetting& r = session.Record(port);
        r = CAnaSetting();
        r.m_nPort = port + 1;
        r.m_nModel = 2;
        r.m_anaPrivateCall = port;
        r.m_anaSikibetuTyakusinn = 1 - port;
        r.m_anaGijiNariwake = port;
        r.m_anaFreeTensou = port == 0 ? 2 : 0;
        r.m_anaHassinnsyaNo = 1;
        r.m_anaKisyu = 2 + port;
        r.m_anaDialFinishTimer = port == 0 ? 4 : 9;
        r.m_anaHistory = port == 0 ? 3 : 1;
        r.m_anaFaxMukodou = port == 0 ? 1 : 4;
        r.m_anaHook = port;
        r.m_anaInlineBell = port;
        r.m_anaLocalDisConnect = 1 - port;
        r.m_anaTalkVolume = port == 0 ? 2 : 4;
        r.m_anaBellFrequence = port == 0 ? 1 : 3;
        r.m_anaTonePalse = port;
        r.m_anaAlfaLcr = 1;
        r.m_anaHookValidTime = 1;
        r.m_anaOnHookTime = 8;
        r.m_anaHookFinishTime = 2;
        r.m_anaLcdLight = 1;
        CopyText(r.m_anaAlfaLcrNo, sizeof r.m_anaAlfaLcrNo, "0312345678");
        CopyText(r.m_anaGenteiSubAddress, sizeof r.m_anaGenteiSubAddress, port == 0 ? "*1234" : "567890");
    }
}

// Creates every page hidden in one panel, then shows them one at a time. Each page gets
// UM_PAGELOAD, is shown, is pictured from the panel's client area, and is hidden again, so each
// picture holds one page. Names come from the template id: id 105 with suffix "-large" gives
// page-105-large.png.
void SnapPages(SheetContext& context, CAdapterSession& session, int screenAspectX, const char* suffix) {
    auto window = std::make_unique<GalleryWindow>(
        "Setting pages", [](Dc& dc, const Rect& client) { dc.FillRect(client, Rgb(192, 192, 192)); });
    window->CreateTop(20, 20, kPanel, kPanel);
    ShowWindow(window->Handle(), SW_SHOW);
    auto pages = std::make_unique<CSettingPages>(session);
    for (CSettingPage* page : pages->PagesInCreationOrder()) {
        // The screen aspect is set on each page before CreatePage builds it.
        page->SetScreenAspectX(screenAspectX);
        page->CreatePage(window->Handle());
        ShowWindow(page->Handle(), SW_HIDE);
    }
    for (CSettingPage* page : pages->PagesInCreationOrder()) {
        SendMessage(page->Handle(), UM_PAGELOAD);
        ShowWindow(page->Handle(), SW_SHOW);
        headless::RunUntilIdle();
        context.save("page-" + std::to_string(page->TemplateId()) + suffix + ".png",
                     headless::ClientImage(window->Handle()));
        ShowWindow(page->Handle(), SW_HIDE);
    }
}

// One session and one set of records serve both passes. The DPI is raised to 120 only for the
// large pass and set back to 96 afterwards, so sheets run after this one see 96.
void PageSheet(SheetContext& context) {
    CAdapterSession session;
    SampleRecords(session);
    SnapPages(context, session, 96, "");
    headless::SetDpi(120);
    SnapPages(context, session, 120, "-large");
    headless::SetDpi(96);
}

const Sheet kSheet("pages", PageSheet);

}  // namespace
}  // namespace gallery
