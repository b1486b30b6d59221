#pragma once
// A page that shows one setting as check boxes per port: the page's mapping
// splits a record value into the check states of the port's boxes and joins
// the states back into the value.
#include <array>

#include "app/pages/SettingPage.h"

constexpr int kMaxChecksPerPort = 2;
using PortChecks = std::array<int, kMaxChecksPerPort>;

struct PortCheckMapping {
    bool (*checksOf)(int value, PortChecks& checks);  // false: the boxes keep their states
    int (*valueOf)(const PortChecks& checks);
};

// What makes one check page: its template, its setting, the boxes of each
// port (TEL1, TEL2; the first checksPerPort of each) and the mapping.
struct PortCheckPageData {
    int templateId;
    int setting;
    int checksPerPort;
    std::array<PortChecks, 2> boxIds;
    PortCheckMapping mapping;
};

class CPortCheckPage : public CSettingPage {
public:
    explicit CPortCheckPage(const PortCheckPageData& data);

    // The check states of each port's boxes, 0 at construction.
    std::array<PortChecks, 2> m_nChecks{};

protected:
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    int& Field(int nPort) const;
    void Load();
    void Store();

    const PortCheckPageData m_data;
};
