/*
 * Shoots the speed-dial, relay and callback dialogs and the private-call numbers. Before each spot
 * is clicked, WhenShown queues the steps that run once that modal dialog is up. Each set of steps
 * ends by cancelling its dialog, so the click returns and the next set can be queued.
 */
#include "app/shell/app/ScreenshotTour.h"

#include "app/shell/main/MainWnd.h"
#include "platform/dialog/HeadlessDriver.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/SpeedDialControlIds.h"

using namespace platform;

// Each modal dialog is driven from the loop's idle time while it runs; a
// dialog opened from another queues its own steps just before.
void ScreenshotTour::ShootSpeedDial() {
    namespace ids = res::speeddial_ids;
    WhenShown([&] {
        const Hwnd dialog = GetActiveWindow();
        Hwnd tel1Edit, tel2Edit;
        // The first page holding a slot edit gives the TEL1 edit, the next page the TEL2 edit;
        // kSlotEdit + 7 is the edit taken on each page.
        for (Hwnd page : GetChildren(dialog)) {
            if (!GetDlgItem(page, ids::kSlotEdit)) continue;
            (tel1Edit ? tel2Edit : tel1Edit) = GetDlgItem(page, ids::kSlotEdit + 7);
        }
        headless::TypeInto(tel1Edit, "0312345678");
        Shot("speeddial-tel1.png");
        Rect tab2;
        // The rectangle of tab 1, the second tab; a click at its centre switches to TEL2's page.
        SendMessage(GetDlgItem(dialog, ids::kTab), TCM_GETITEMRECT, 1, reinterpret_cast<LParam>(&tab2));
        headless::Click(GetDlgItem(dialog, ids::kTab), {(tab2.left + tab2.right) / 2, (tab2.top + tab2.bottom) / 2});
        headless::RunUntilIdle();
        headless::TypeInto(tel2Edit, "09011112222");
        Shot("speeddial-tel2.png");
        headless::ClickDialogItem(dialog, IDCANCEL);
    });
    Click(Centre(SPOT_SPEED_DIAL));

    WhenShown([&] {
        const Hwnd dialog = GetActiveWindow();
        headless::TypeInto(GetDlgItem(dialog, ids::kTel1SlotEdit), "0312345678");
        Shot("relay.png");
        headless::ClickDialogItem(dialog, IDCANCEL);
    });
    Click(Centre(SPOT_RELAY));

    WhenShown([&] {
        const Hwnd dialog = GetActiveWindow();
        Shot("callback.png");
        // Clock times in half-seconds: advances of 2, 2, 2 and 3 seconds reach 4, 8, 12 and 18
        // halves, 9 seconds in all.
        const int steps[] = {4, 8, 12, 18};
        int now = 0;
        for (int step : steps) {
            headless::AdvanceClock(500 * (step - now));
            now = step;
            Shot(("callback-step" + std::to_string(step) + ".png").c_str());
        }
        // Queued before kCondition opens the condition dialog; that dialog is cancelled first,
        // then the callback dialog.
        WhenShown([&] {
            Shot("callback-condition.png");
            headless::ClickDialogItem(GetActiveWindow(), IDCANCEL);
        });
        headless::ClickDialogItem(dialog, ids::kCondition);
        headless::ClickDialogItem(dialog, IDCANCEL);
    });
    Click(Centre(SPOT_CALLBACK));

    // The private-call numbers open from their page once the port has private call on.
    Click(Centre(SPOT_MOTTO));
    Click(SpotCentre(m_app.MainWnd()->MottoSpot(7)));
    CSettingPage* page = m_app.MainWnd()->Pages().MottoPage(7);
    // Row 1 of TEL1 on the private-call page is clicked before its numbers button opens the
    // dialog.
    headless::ClickDialogItem(page->Handle(), res::page_ids::private_call::kTel1Rows[1]);
    WhenShown([&] {
        Shot("privatecall.png");
        headless::ClickDialogItem(GetActiveWindow(), IDCANCEL);
    });
    headless::ClickDialogItem(page->Handle(), res::page_ids::private_call::kNumbersButtons[0]);
    // Motto spot 12, as Run clicks after its motto pictures.
    Click(SpotCentre(m_app.MainWnd()->MottoSpot(12)));
}
