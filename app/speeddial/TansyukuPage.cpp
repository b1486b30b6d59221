#include "app/speeddial/TansyukuPage.h"

#include "platform/ui/WindowApi.h"
#include "res/dialogs/SpeedDialControlIds.h"
#include "res/dialogs/SpeedDialDialogs.h"
#include "app/speeddial/SlotCommands.h"

namespace ids = res::speeddial_ids;

CTansyukuPage::CTansyukuPage(const CAnaSetting& record) : m_record(record) {}

bool CTansyukuPage::CreatePage(platform::Hwnd parent) {
    const platform::DialogTemplate* tmpl = res::SpeedDialDialogTemplate(res::IDD_TANSYUKU_PAGE);
    if (!tmpl) return false;
    SetTemplate(tmpl);
    if (!CreateModeless(parent)) return false;
    for (int slot = 0; slot < kSpeedDialSlotCount; ++slot) LimitSlotEdit(GetDlgItem(ids::kSlotEdit + slot));
    return true;
}

bool CTansyukuPage::PreTranslateMessage(platform::Message& message) {
    if (message.message == platform::WM_KEYDOWN &&
        (message.wParam == platform::VK_RETURN || message.wParam == platform::VK_ESCAPE)) {
        return false;
    }
    return Dialog::PreTranslateMessage(message);
}

void CTansyukuPage::LoadFromRecord() {
    for (int slot = 0; slot < kSpeedDialSlotCount; ++slot) m_strSlot[slot] = m_record.m_anaTansyukuNo[slot];
    UpdateData(false);
}

void CTansyukuPage::DoDataExchange(platform::DataExchange& dx) {
    for (int slot = 0; slot < kSpeedDialSlotCount; ++slot) {
        DDX_SlotText(dx, ids::kSlotEdit + slot, m_strSlot[slot], m_record.m_anaTansyukuNo[slot]);
    }
}
