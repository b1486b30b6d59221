/*
 * Implements one port's page of the speed-dial registration, bound to that port's record. The
 * owning dialog creates the page, calls LoadFromRecord after its read from the adapter, and takes
 * the texts with UpdateData(true). The record's texts decide which slots skip the character check.
 */
#include "app/speeddial/TansyukuPage.h"

#include "platform/ui/WindowApi.h"
#include "res/dialogs/SpeedDialControlIds.h"
#include "res/dialogs/SpeedDialDialogs.h"
#include "app/speeddial/SlotCommands.h"

namespace ids = res::speeddial_ids;

CTansyukuPage::CTansyukuPage(const CAnaSetting& record)
    : PageDialog(res::SpeedDialDialogTemplate(res::IDD_TANSYUKU_PAGE)), m_record(record) {}

bool CTansyukuPage::OnInitDialog() {
    // The base initialisation runs first so the slot edits exist before they are limited and given
    // the font.
    const bool result = PageDialog::OnInitDialog();
    for (int slot = 0; slot < kSpeedDialSlotCount; ++slot) {
        LimitSlotEdit(GetDlgItem(ids::kSlotEdit + slot));
        m_numberFont.Apply(GetDlgItem(ids::kSlotEdit + slot));
    }
    return result;
}

void CTansyukuPage::LoadFromRecord() {
    for (int slot = 0; slot < kSpeedDialSlotCount; ++slot) m_strSlot[slot] = m_record.m_anaTansyukuNo[slot];
    // Pushes the copied texts into the edits, so this must follow OnInitDialog.
    UpdateData(false);
}

void CTansyukuPage::DoDataExchange(platform::DataExchange& dx) {
    for (int slot = 0; slot < kSpeedDialSlotCount; ++slot) {
        // Passes the record's text so that an untouched slot is never refused.
        DDX_SlotText(dx, ids::kSlotEdit + slot, m_strSlot[slot], m_record.m_anaTansyukuNo[slot]);
    }
}
