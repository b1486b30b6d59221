/*
 * Gathers every dialog template from the res/dialogs files into one list of group and template
 * pairs, which tests can walk or search by id. AllTemplates builds a new vector on each call,
 * holding pointers to the templates the res functions hand out, in a fixed order: pages,
 * forwarding, speed dial, wizard, then the single templates. ProgramTemplate scans that list for
 * an id. PrintTo lets gtest name a pair by its group and id in test output.
 */
#pragma once
// Every dialog template of the program, with the group (the file of
// res/dialogs) it belongs to.
#include <ostream>
#include <vector>

#include "platform/dialog/DialogTemplate.h"
#include "res/dialogs/ClockDialogs.h"
#include "res/dialogs/ForwardingDialogs.h"
#include "res/dialogs/LinkDialogs.h"
#include "res/dialogs/PageDialogs.h"
#include "res/dialogs/SettingsListDialogs.h"
#include "res/dialogs/SpeedDialDialogs.h"
#include "res/dialogs/WizardDialogs.h"

namespace testsupport {

// group names the res/dialogs file the template comes from; tmpl is only pointed to, not owned
// here.
struct Grouped {
    const char* group;
    const platform::DialogTemplate* tmpl;
};

inline void PrintTo(const Grouped& g, std::ostream* os) { *os << g.group << " " << g.tmpl->id; }

inline std::vector<Grouped> AllTemplates() {
    std::vector<Grouped> all;
    for (const platform::DialogTemplate& t : res::PageDialogTemplates()) all.push_back({"Pages", &t});
    for (int id : {res::IDD_FORWARDING, res::IDD_FORWARDING_DESTINATION, res::IDD_FORWARDING_TALKIE,
                   res::IDD_FORWARDING_REMOTE, res::IDD_FORWARDING_CONFIRM, res::IDD_FORWARDING_CONFIRM_BOTH,
                   res::IDD_FORWARDING_FREE_CONTROL}) {
        // Forwarding templates are fetched one id at a time, so whatever ForwardingDialogTemplate
        // returns for an id goes into the list as it is.
        all.push_back({"Forwarding", res::ForwardingDialogTemplate(id)});
    }
    for (const platform::DialogTemplate& t : res::SpeedDialDialogTemplates()) all.push_back({"SpeedDial", &t});
    for (const platform::DialogTemplate& t : res::WizardDialogTemplates()) all.push_back({"Wizard", &t});
    all.push_back({"SettingsList", &res::SettingsListTemplate()});
    all.push_back({"Clock", &res::DateTimeTemplate()});
    all.push_back({"Clock", &res::AlarmTemplate()});
    all.push_back({"AtCommandWindow", &res::AtLogPageTemplate()});
    all.push_back({"AtCommandWindow", &res::SettingValuesTemplate()});
    return all;
}

// The program's template with this id, or null.
inline const platform::DialogTemplate* ProgramTemplate(int id) {
    for (const Grouped& g : AllTemplates()) {
        // The first match wins: if two groups shared an id, the one earlier in AllTemplates order
        // is returned; entries with a null tmpl are passed over.
        if (g.tmpl && g.tmpl->id == id) return g.tmpl;
    }
    return nullptr;
}

}  // namespace testsupport
