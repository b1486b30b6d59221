/*
 * Implements the generic choice page. A load maps each record value to a checked row through rowOf
 * and shows it. Store reads both radio groups, maps the rows back through valueOf, writes the
 * records and sends the setting for both ports.
 */
#include "app/pages/PortChoicePage.h"

#include "platform/dialog/DataExchange.h"

// Identity mapping: value 2 checks row 2.
std::optional<int> RowIsValue(int value) { return value; }

CPortChoicePage::CPortChoicePage(const PortChoicePageData& data) : CSettingPage(data.templateId), m_data(data) {
    OnPageLoad([this] {
        TakeRecords();
        UpdateData(false);
    });
    OnPageStore([this] { Store(); });
}

void CPortChoicePage::DoDataExchange(platform::DataExchange& dx) {
    platform::DDX_Radio(dx, m_data.tel1GroupId, m_nTel1Choice);
    platform::DDX_Radio(dx, m_data.tel2GroupId, m_nTel2Choice);
}

// The result is a reference into the port's record, so WriteRecords changes the record in place.
int& CPortChoicePage::Field(int nPort) const { return *Records()[nPort].FieldOf(m_data.setting).number; }

void CPortChoicePage::TakeRecords() {
    // Each port is mapped on its own; on nullopt the member keeps its earlier row, so a value the
    // mapping does not know shows the row that was shown before.
    if (std::optional<int> row = m_data.mapping.rowOf(Field(0))) m_nTel1Choice = *row;
    if (std::optional<int> row = m_data.mapping.rowOf(Field(1))) m_nTel2Choice = *row;
}

void CPortChoicePage::WriteRecords() {
    if (std::optional<int> value = m_data.mapping.valueOf(m_nTel1Choice)) Field(0) = *value;
    if (std::optional<int> value = m_data.mapping.valueOf(m_nTel2Choice)) Field(1) = *value;
}

void CPortChoicePage::Store() {
    // The controls are read before writing so that the members hold the rows currently checked.
    UpdateData(true);
    WriteRecords();
    SendSettingForBothPorts(m_data.setting);
}
