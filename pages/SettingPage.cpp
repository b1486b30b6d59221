/*
 * Base of the setting pages: creates each page from its resource template, with a larger font when
 * the screen's horizontal density is above 96, and hands each setting command to the root owner
 * window as a TA_SEND transaction. Load and store handlers are bound to the private page-load and
 * page-store messages.
 */
#include "pages/SettingPage.h"

#include "common/PrivateMessages.h"
#include "common/UiGlobals.h"
#include "model/TaCommandSender.h"
#include "platform/ui/WindowApi.h"
#include "res/dialogs/PageDialogs.h"

// The template comes from the id given at construction; the argument is not used.
bool CSettingPage::CreatePage(int /*nTemplateId*/, platform::Hwnd parent) {
    const platform::DialogTemplate* tmpl = res::PageDialogTemplate(m_nTemplateId);
    if (!tmpl) return false;
    SetTemplate(tmpl);
    // The same template is used with kLargeFontPointSize as its font size.
    if (g_nScreenAspectX > 96) return CreateIndirect(tmpl->WithPointSize(kLargeFontPointSize), parent);
    return CreateIndirect(*tmpl, parent);
}

void CSettingPage::SendSetting(const CAnaSetting& record, int nSetting) {
    char command[kTextBufferSize];
    record.FormatCommand(nSetting, command);
    // The command text is formatted into this stack buffer, and what the owner returns is not
    // looked at.
    platform::SendMessage(platform::GetRootOwner(Handle()), UM_TACOMMAND, TA_SEND, reinterpret_cast<platform::LParam>(command));
}

void CSettingPage::SendSettingForBothPorts(int nSetting) {
    SendSetting(g_anaSetting[0], nSetting);
    SendSetting(g_anaSetting[1], nSetting);
}

void CSettingPage::OnPageLoad(std::function<void()> load) {
    OnMessage(UM_PAGELOAD, [load = std::move(load)](platform::WParam, platform::LParam) -> platform::LResult {
        load();
        return 1;
    });
}

void CSettingPage::OnPageStore(std::function<void()> store) {
    OnMessage(UM_PAGESTORE, [store = std::move(store)](platform::WParam, platform::LParam) -> platform::LResult {
        store();
        return 1;
    });
}
