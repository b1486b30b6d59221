#pragma once
#include <string>

#include "app/pages/SettingPage.h"

// サブアドレスの登録: the subaddress of each port and which calls it accepts
// (setting 19, m_anaGenteiSubAddress). The record keeps the mode in the
// text: empty accepts every call, "*" alone only calls without subaddress,
// "*" and digits only calls to the subaddress, digits alone calls to the
// subaddress and calls without one.
class CSubAddressPage : public CSettingPage {
public:
    CSubAddressPage();

    std::string m_strTel1;
    std::string m_strTel2;
    int m_nTel1Mode = -1;
    int m_nTel2Mode = -1;

    enum Mode { MODE_ALL = 0, MODE_SET_ONLY = 1, MODE_SET_AND_NONE = 2, MODE_NONE_ONLY = 3 };

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void Load();
    void Store();
    // The edit of a port is enabled exactly in the modes that use it, and
    // takes no more than the record holds in that mode.
    void UpdateEdit(int nPort, int nMode);
};

// The mode and edit text a record text loads as.
void SplitSubAddress(const char* record, int& nMode, std::string& edit);
// The record text of a mode and edit text into field (size bytes). False
// leaves field unchanged: no mode, a text that does not fit, or one that
// could end the command line early.
bool JoinSubAddress(int nMode, const std::string& edit, char* field, size_t size);
