/*
 * Implements the base of the setting pages: key filtering, the font size for large-font screens,
 * and the load and store message hooks. During a store, m_pWrite points at the host's
 * CAdapterWrite or at one made just for that store. It is cleared afterwards, so SendSetting only
 * writes from inside a store callback.
 */
#include "app/pages/SettingPage.h"

#include <optional>

#include "common/PrivateMessages.h"
#include "platform/ui/WindowApi.h"
#include "res/dialogs/PageDialogs.h"

CSettingPage::CSettingPage(int nTemplateId)
    : PageDialog(res::PageDialogTemplate(nTemplateId)), m_nTemplateId(nTemplateId) {}

bool CSettingPage::PreTranslateMessage(platform::Message& message) {
    const int vk = static_cast<int>(message.wParam);
    // Tab and Esc key-downs are not handled here and skip the base dialog's handling.
    if (message.message == platform::WM_KEYDOWN && (vk == platform::VK_TAB || vk == platform::VK_ESCAPE)) return false;
    return PageDialog::PreTranslateMessage(message);
}

// For example, an aspect of 120 gives 7 points, while the default 96 gives 0.
int CSettingPage::PagePointSize() const { return m_nScreenAspectX > 96 ? kLargeFontPointSize : 0; }

TaAnswer CSettingPage::SendSetting(CAnaSetting& record, int nSetting) {
    // Outside a store nothing is written and the caller gets Error.
    if (!m_pWrite) return TaAnswer::Error;
    return m_pWrite->SendSetting(record, nSetting);
}

void CSettingPage::SendSettingForBothPorts(int nSetting) {
    SendSetting(Records()[0], nSetting);
    SendSetting(Records()[1], nSetting);
}

void CSettingPage::OnPageLoad(std::function<void()> load) {
    OnMessage(UM_PAGELOAD, [load = std::move(load)](platform::WParam, platform::LParam) -> platform::LResult {
        load();
        return 1;
    });
}

void CSettingPage::OnPageStore(std::function<void()> store) {
    OnMessage(UM_PAGESTORE, [this, store = std::move(store)](platform::WParam, platform::LParam lParam) -> platform::LResult {
        auto* visit = reinterpret_cast<CAdapterWrite*>(lParam);
        std::optional<CAdapterWrite> own;
        // A store sent with no lParam makes its own writer here, and only such a writer is
        // finished after the store.
        if (!visit) visit = &own.emplace(*m_pSession, Handle());
        m_pWrite = visit;
        store();
        // Cleared so that any SendSetting after the store returns Error rather than using a writer
        // that may be gone.
        m_pWrite = nullptr;
        if (own) own->Finish();
        return 1;
    });
}
