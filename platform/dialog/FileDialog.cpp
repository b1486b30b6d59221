/*
 * Builds and runs the modal Open and Save As dialogs on top of FileDialogModel, which holds the
 * folder, the filter and the decision about a typed name. The window comes from an in-memory
 * template. OnInitDialog then adds the up button, fills the type combo and fills the list. Every
 * folder change goes through ShowFolder and every list rebuild through Refill, which keeps
 * m_entries in the same order as the list rows after the places. Enter and a double click on a
 * file end in TakeTypedName. On acceptance it stores the path in m_chosen and ends with IDOK, and
 * Run lets the model write that path into the caller's OpenFileName.
 */
#include "platform/dialog/FileDialog.h"

#include <cerrno>
#include <string>
#include <vector>

#include "platform/dialog/Dialog.h"
#include "platform/dialog/FileDialogModel.h"
#include "platform/dialog/FilePath.h"
#include "platform/dialog/FolderUpButton.h"
#include "platform/dialog/MessageBox.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"

namespace platform {

namespace {

// The label ids are used only here; the other ids alias the header's values, so tests reach the
// same controls.
enum : int {
    kLocationLabel = 1090,
    kLocation = kFileDialogLocation,
    kUpButton = kFileDialogUpButton,
    kFileList = kFileDialogList,
    kNameLabel = 1093,
    kNameEdit = kFileDialogName,
    kTypeLabel = 1089,
    kTypeCombo = kFileDialogType,
};

// Dialog units; the up button is made in OnInitDialog beside the location.
DialogTemplate MakeTemplate(FileDialogKind kind, const std::string& title) {
    bool open = kind == FileDialogKind::Open;
    DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
    t.cx = 280;
    t.cy = 170;
    // An empty title falls back to the default caption of the kind; a given title is used as it
    // is.
    t.caption = title.empty() ? Cp932Literal(open ? "開く" : "名前を付けて保存") : title;
    t.faceName = Cp932Literal("ＭＳ Ｐゴシック");
    t.pointSize = 9;
    // Positions and sizes are in dialog units. The tab order follows this item order, and the up
    // button is added later, so it comes last in that order.
    t.items = {
        MakeDialogItem(ControlKind::Static, kLocationLabel, "ファイルの場所:", SS_LEFT, 7, 9, 52, 8),
        MakeDialogItem(ControlKind::Edit, kLocation, "", uint32_t{ES_AUTOHSCROLL} | ES_READONLY | WS_BORDER, 60, 7, 194, 12),
        MakeDialogItem(ControlKind::ListBox, kFileList, "",
             uint32_t{LBS_NOTIFY} | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 25, 266, 102),
        MakeDialogItem(ControlKind::Static, kNameLabel, "ファイル名:", SS_LEFT, 7, 135, 52, 8),
        MakeDialogItem(ControlKind::Edit, kNameEdit, "", uint32_t{ES_AUTOHSCROLL} | WS_BORDER | WS_TABSTOP, 60, 133, 152, 12),
        MakeDialogItem(ControlKind::Button, IDOK, open ? "開く" : "保存", uint32_t{BS_DEFPUSHBUTTON} | WS_TABSTOP, 222, 132, 51, 14),
        MakeDialogItem(ControlKind::Static, kTypeLabel, "ファイルの種類:", SS_LEFT, 7, 153, 52, 8),
        MakeDialogItem(ControlKind::ComboBox, kTypeCombo, "", uint32_t{CBS_DROPDOWNLIST} | WS_VSCROLL | WS_TABSTOP, 60, 151, 152, 60),
        MakeDialogItem(ControlKind::Button, IDCANCEL, "キャンセル", uint32_t{BS_PUSHBUTTON} | WS_TABSTOP, 222, 150, 51, 14),
    };
    return t;
}

class FileDialogWindow : public Dialog {
public:
    // SetTemplate keeps the address of the member m_template, so the template lives exactly as
    // long as the window. The handlers capture this and so must not outlive the dialog.
    FileDialogWindow(FileDialogKind kind, const OpenFileName& ofn)
        : m_model(kind, ofn), m_template(MakeTemplate(kind, ofn.title)), m_places(ofn.places) {
        SetTemplate(&m_template);
        // At "/" ParentFolder gives "/" again; Refill disables the button there.
        OnClicked(kUpButton, [this] { ShowFolder(ParentFolder(m_model.Folder())); });
        OnCommand(kFileList, LBN_SELCHANGE, [this] { OnListSelection(); });
        OnCommand(kFileList, LBN_DBLCLK, [this] { OnListDoubleClick(); });
        OnCommand(kTypeCombo, CBN_SELCHANGE, [this] { OnFilterChange(); });
    }

    const FileDialogModel& Model() const { return m_model; }
    const std::string& Chosen() const { return m_chosen; }

protected:
    // Places the up button 4 pixels right of the location edit and 2 pixels higher, size + 2 wide
    // and size high, where size is the edit height plus 4. For example, an edit 20 pixels high
    // gives a 26 by 24 button.
    bool OnInitDialog() override {
        Rect location = GetWindowRect(GetDlgItem(kLocation));
        Point at = ScreenToClient(Handle(), {location.right + 4, location.top});
        int size = location.Height() + 4;
        FolderUpButton::Create(Handle(), kUpButton, Rect::FromSize(at.x, at.y - 2, size + 2, size));

        Hwnd combo = GetDlgItem(kTypeCombo);
        for (const FileFilterEntry& f : m_model.Filters()) {
            // Rows are added in Filters() order, so a combo index equals the model's filter index
            // used by OnFilterChange.
            SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LParam>(f.name.c_str()));
        }
        SendMessage(combo, CB_SETCURSEL, static_cast<WParam>(m_model.FilterChoice()));
        // With no filters the combo stays empty while FilterChoice is 0, so it is disabled.
        EnableDlgItem(kTypeCombo, !m_model.Filters().empty());

        SetDlgItemText(kNameEdit, DisplayName(m_model.InitialName()));
        Refill();
        GotoDlgCtrl(GetDlgItem(kNameEdit));
        // Returns false because focus was already put on the name edit; true would let the dialog
        // manager set its own focus.
        return false;
    }

    void OnOK() override {
        // Enter on a selected place or folder opens it instead of taking the typed name. A
        // selected file, or focus elsewhere, falls through to TakeTypedName; OnListSelection has
        // already copied the file's name into the edit.
        if (GetFocus() == GetDlgItem(kFileList)) {
            if (const FilePlace* place = SelectedPlace()) {
                ShowFolder(place->folder);
                return;
            }
            const FolderEntry* entry = SelectedEntry();
            if (entry && entry->isFolder) {
                ShowFolder(JoinPath(m_model.Folder(), entry->name));
                return;
            }
        }
        TakeTypedName();
    }

private:
    // The places come first in the list, then the folder's entries.
    LResult SelectedRow() const { return SendMessage(GetDlgItem(kFileList), LB_GETCURSEL); }

    const FilePlace* SelectedPlace() const {
        const LResult row = SelectedRow();
        // LB_GETCURSEL is negative when nothing is selected, which gives nullptr. Rows below
        // m_places.size() are places.
        if (row < 0 || row >= static_cast<LResult>(m_places.size())) return nullptr;
        return &m_places[static_cast<size_t>(row)];
    }

    const FolderEntry* SelectedEntry() const {
        // With 2 places, row 5 is entry 3. A place row gives a negative index and so nullptr.
        const LResult index = SelectedRow() - static_cast<LResult>(m_places.size());
        if (index < 0 || index >= static_cast<LResult>(m_entries.size())) return nullptr;
        return &m_entries[static_cast<size_t>(index)];
    }

    void OnListSelection() {
        const FolderEntry* entry = SelectedEntry();
        // Only a file copies its name into the edit; selecting a folder or a place keeps what was
        // typed.
        if (entry && !entry->isFolder) SetDlgItemText(kNameEdit, DisplayName(entry->name));
    }

    void OnListDoubleClick() {
        if (const FilePlace* place = SelectedPlace()) {
            ShowFolder(place->folder);
            return;
        }
        const FolderEntry* entry = SelectedEntry();
        if (!entry) return;
        if (entry->isFolder) {
            ShowFolder(JoinPath(m_model.Folder(), entry->name));
            return;
        }
        // A double-clicked file goes through the same checks as a typed name, including must-exist
        // and the overwrite question.
        SetDlgItemText(kNameEdit, DisplayName(entry->name));
        TakeTypedName();
    }

    void OnFilterChange() {
        LResult index = SendMessage(GetDlgItem(kTypeCombo), CB_GETCURSEL);
        if (index < 0) return;
        m_model.SelectFilter(static_cast<int>(index));
        // SelectFilter replaces any patterns set by a typed wildcard, so the list shows the chosen
        // filter's matches again.
        Refill();
    }

    // Goes into folder; when it cannot be listed, says why and stays.
    void ShowFolder(const std::string& folder, std::vector<std::string> patterns = {}) {
        // The previous folder is kept so that a folder that exists but cannot be listed, e.g. with
        // EACCES, is left again.
        std::string previous = m_model.Folder();
        if (!m_model.ChangeFolder(folder)) {  // gone since it was listed
            Tell(m_model.ListingErrorMessage(folder, ENOENT), MB_OK | MB_ICONWARNING);
            // Refill shows the folder as it now is, so an entry removed since the last listing
            // disappears from the list.
            Refill();
            return;
        }
        FolderListing listing = m_model.List();
        if (!listing.ok) {
            Tell(m_model.ListingErrorMessage(m_model.Folder(), listing.error), MB_OK | MB_ICONWARNING);
            m_model.ChangeFolder(previous);
            Refill();
            return;
        }
        // Patterns change only after the move has succeeded, so a failed move keeps the old filter
        // too.
        if (!patterns.empty()) m_model.SetPatterns(std::move(patterns));
        Refill();
    }

    void Refill() {
        FolderListing listing = m_model.List();
        // An unlistable folder leaves m_entries empty, so the list shows only the places and
        // SelectedEntry finds nothing.
        m_entries = listing.ok ? std::move(listing.entries) : std::vector<FolderEntry>{};
        Hwnd list = GetDlgItem(kFileList);
        SendMessage(list, LB_RESETCONTENT);
        for (const FilePlace& place : m_places) {
            const std::string text = Cp932Literal("→ ") + place.name;
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LParam>(text.c_str()));
        }
        for (const FolderEntry& e : m_entries) {
            std::string text = DisplayName(e.name);
            if (e.isFolder) {
                // A folder "docs" shows as "[docs]".
                text.insert(0, 1, '[');
                text += ']';
            }
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LParam>(text.c_str()));
        }
        SetDlgItemText(kLocation, DisplayName(m_model.Folder()));
        EnableWindow(GetDlgItem(kUpButton), m_model.Folder() != "/");
    }

    int Tell(const std::string& message, uint32_t type) {
        // The message box takes the dialog's own caption.
        return MessageBox(Handle(), message, GetWindowText(Handle()), type);
    }

    void TakeTypedName() {
        std::string typed = GetDlgItemText(kNameEdit);
        FileDialogDecision d = m_model.Decide(typed);
        using Action = FileDialogDecision::Action;
        switch (d.action) {
        case Action::None:
            return;
        case Action::ShowFolder:
            ShowFolder(d.folder, d.patterns);
            // After going into a typed folder the edit is cleared. A typed pattern such as "*.txt"
            // stays in the edit, showing what filters the list.
            if (d.patterns.empty()) SetDlgItemText(kNameEdit, "");
            break;
        case Action::Refuse:
            Tell(d.message, MB_OK | MB_ICONWARNING);
            break;
        case Action::AskOverwrite:
            // MB_DEFBUTTON2 makes No the default, so a hasty Enter does not replace the file.
            if (Tell(d.message, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES) {
                Choose(d.path);
                return;
            }
            break;
        case Action::Accept:
            Choose(d.path);
            return;
        }
        // Every case that keeps the dialog open returns focus to the name edit.
        GotoDlgCtrl(GetDlgItem(kNameEdit));
    }

    void Choose(const std::string& path) {
        // Set before EndDialog so that Run reads it after DoModal returns.
        m_chosen = path;
        EndDialog(IDOK);
    }

    FileDialogModel m_model;
    DialogTemplate m_template;
    std::vector<FilePlace> m_places;
    std::vector<FolderEntry> m_entries;
    std::string m_chosen;
};

bool Run(FileDialogKind kind, OpenFileName& ofn) {
    FileDialogWindow dialog(kind, ofn);
    // Any result other than IDOK leaves ofn untouched. After OK, StoreResult can still give false
    // when the path or name does not fit.
    if (dialog.DoModal(ofn.owner) != IDOK) return false;
    return dialog.Model().StoreResult(ofn, dialog.Chosen());
}

}  // namespace

bool GetOpenFileName(OpenFileName& ofn) { return Run(FileDialogKind::Open, ofn); }

bool GetSaveFileName(OpenFileName& ofn) { return Run(FileDialogKind::Save, ofn); }

}  // namespace platform
