/*
 * Drives the forwarding dialog for the tour: a list of steps runs while the modal dialog is open.
 * The steps type a destination, shoot each tab, the help area and both confirmations, then cancel.
 * The helpers find the open dialog or confirmation by its type and queue a click on one of its
 * controls; with no such window they do nothing.
 */
#include "app/shell/app/ScreenshotTour.h"

#include <cstring>

#include "app/forwarding/ConfirmDlg.h"
#include "app/forwarding/ForwardingDlg.h"
#include "app/shell/main/MainWnd.h"
#include "platform/dialog/HeadlessDriver.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "res/dialogs/ForwardingControlIds.h"

using namespace platform;

namespace {

void ClickTab(int n) {
    if (CForwardingDlg* dialog = headless::TopLevelOf<CForwardingDlg>()) {
        // n is the tab's index, 0 for the first.
        headless::QueueTabClick(dialog->GetDlgItem(res::forwarding_ids::dialog::kTab), n);
    }
}

void ClickDialogItem(int id) {
    if (CForwardingDlg* dialog = headless::TopLevelOf<CForwardingDlg>()) headless::QueueClick(dialog->GetDlgItem(id));
}

void ClickConfirmItem(int id) {
    if (CConfirmDlg* confirm = headless::TopLevelOf<CConfirmDlg>()) headless::QueueClick(confirm->GetDlgItem(id));
}

}  // namespace

// Shown as for an adapter whose ports have no own address, so that the
// dialog opens with both ports sharing their values (one confirmation
// picture); the private call of TEL2 then gives each port its own.
void ScreenshotTour::ShootForwarding() {
    namespace ids = res::forwarding_ids;
    // Sized from the record's field, so the saved copy always matches it.
    char selfAddress[2][sizeof CAnaSetting::m_anaGenteiTyakusinn];
    for (int port = 0; port < 2; ++port) {
        std::memcpy(selfAddress[port], m_app.Session().Records()[port].m_anaGenteiTyakusinn, sizeof selfAddress[port]);
        // A terminator in the first character makes the address empty for the dialog.
        m_app.Session().Records()[port].m_anaGenteiTyakusinn[0] = '\0';
    }
    // Queued before the Click below, which opens the dialog modally; the steps run inside its
    // loop, in the order listed.
    headless::RunSteps({
        [] {
            CForwardingDlg* dialog = headless::TopLevelOf<CForwardingDlg>();
            if (!dialog) return;
            CDestinationPage& page = dialog->DestinationPage();
            // The focus goes to the first destination edit so the typed number lands there.
            page.GotoDlgCtrl(page.GetDlgItem(ids::destination::kDestinationEdits[0]));
            headless::TypeText("0312345678");
        },
        [this] {
            Shot("forwarding.png");
            ClickTab(1);
        },
        [this] {
            Shot("forwarding-talkie.png");
            ClickTab(2);
        },
        [this] {
            Shot("forwarding-remote.png");
            ClickTab(3);
        },
        [this] {
            Shot("forwarding-free.png");
            ClickTab(0);
        },
        [] {
            CForwardingDlg* dialog = headless::TopLevelOf<CForwardingDlg>();
            if (!dialog) return;
            Hwnd area = dialog->GetDlgItem(ids::dialog::kPrivateHelpArea);
            // The help area's client rectangle in dialog coordinates; the pointer goes 4 pixels
            // inside its top-left corner to show the help.
            const Rect r = MapWindowRect(area, dialog->Handle(), GetClientRect(area));
            headless::MouseMove(dialog->Handle(), {r.left + 4, r.top + 4});
        },
        [this] {
            Shot("forwarding-help.png");
            // The pointer goes back to the dialog's corner so the help is gone before OK.
            if (CForwardingDlg* dialog = headless::TopLevelOf<CForwardingDlg>()) headless::MouseMove(dialog->Handle(), {4, 4});
        },
        [] { ClickDialogItem(IDOK); },
        [this] {
            Shot("forwarding-confirm.png");
            ClickConfirmItem(IDCANCEL);
        },
        [] { ClickDialogItem(ids::dialog::kTel2Private[1]); },
        [] { ClickDialogItem(IDOK); },
        [this] {
            Shot("forwarding-confirm-both.png");
            ClickConfirmItem(IDCANCEL);
        },
        [] { ClickDialogItem(IDCANCEL); },
    });
    Click(Centre(SPOT_FORWARDING));
    MoveTo({5, 5});
    for (int port = 0; port < 2; ++port) {
        // After the dialog closes, the saved addresses are put back and private call is set to 0
        // on both ports, whatever the dialog left.
        std::memcpy(m_app.Session().Records()[port].m_anaGenteiTyakusinn, selfAddress[port], sizeof selfAddress[port]);
        m_app.Session().Records()[port].m_anaPrivateCall = 0;
    }
}
