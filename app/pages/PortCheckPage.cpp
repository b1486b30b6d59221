/*
 * Implements the generic check page. Load splits each port's record value into check states
 * through the page's mapping and shows them in the boxes. Store reads the boxes, joins the states
 * back into both records and sends the setting for both ports.
 */
#include "app/pages/PortCheckPage.h"

#include "platform/dialog/DataExchange.h"

CPortCheckPage::CPortCheckPage(const PortCheckPageData& data) : CSettingPage(data.templateId), m_data(data) {
    OnPageLoad([this] { Load(); });
    OnPageStore([this] { Store(); });
}

void CPortCheckPage::DoDataExchange(platform::DataExchange& dx) {
    for (int port = 0; port < 2; ++port) {
        // Only the first checksPerPort boxes of each port are bound; the remaining entries of
        // PortChecks are left untouched.
        for (int box = 0; box < m_data.checksPerPort; ++box) {
            platform::DDX_Check(dx, m_data.boxIds[port][box], m_nChecks[port][box]);
        }
    }
}

// The result is a reference into the port's record, so assigning to it writes the record directly.
int& CPortCheckPage::Field(int nPort) const { return *Records()[nPort].FieldOf(m_data.setting).number; }

void CPortCheckPage::Load() {
    // When checksOf returns false, the states from the previous load or construction are shown
    // again.
    for (int port = 0; port < 2; ++port) m_data.mapping.checksOf(Field(port), m_nChecks[port]);
    UpdateData(false);
}

void CPortCheckPage::Store() {
    UpdateData(true);
    for (int port = 0; port < 2; ++port) Field(port) = m_data.mapping.valueOf(m_nChecks[port]);
    SendSettingForBothPorts(m_data.setting);
}
