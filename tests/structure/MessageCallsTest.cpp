// Every message the windows show comes from the table of messages: only
// app/common/MessageBoxes.cpp calls the platform's message box, and no call
// that shows a message (a box, the status popup, a detection warning, the
// read error, a dialog's own check) is given a text written in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "tests/structure/SourceTree.h"

namespace {

using namespace structure;

// Each name is matched whole and followed at once by "(", so Fail also matches member calls such
// as dx.Fail(...).
const char* const kShowingCalls[] = {"MessageBox", "ShowMessage", "ShowStatusPopup", "ShowWarning",
                                     "ShowReadError", "Fail"};

bool IsNamePart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

struct Call {
    std::string name;
    size_t line = 0;
    // line counts from 1.
    std::string arguments;  // between the parentheses
};

// The calls of `name` in a source: the name standing alone, then "(".
std::vector<Call> CallsOf(const std::string& text, const std::string& name) {
    std::vector<Call> calls;
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const size_t after = at + name.size();
        // Skips an occurrence preceded by a name character, as inside SetMessageBoxShownHook, or
        // not followed directly by "(".
        if ((at > 0 && IsNamePart(text[at - 1])) || after >= text.size() || text[after] != '(') continue;
        // Counts parentheses only outside string literals, so the "(" inside "あ(" in the sample
        // does not shift the end; a backslash in a literal skips the next character.
        int depth = 0;
        bool inString = false;
        size_t end = after;
        for (; end < text.size(); ++end) {
            const char c = text[end];
            if (inString) {
                if (c == '\\') ++end;
                else if (c == '"') inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')' && --depth == 0) {
                break;
            }
        }
        // The line is the number of newlines before the name plus one; the arguments exclude both
        // enclosing parentheses.
        calls.push_back({name, static_cast<size_t>(std::count(text.begin(), text.begin() + at, '\n')) + 1,
                         text.substr(after + 1, end - after - 1)});
    }
    return calls;
}

// A string literal with a character beyond ASCII: a text for people.
bool HasTextLiteral(const std::string& arguments) {
    bool inString = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const char c = arguments[i];
        // Any byte of 0x80 or above inside a literal, as in every multibyte UTF-8 character,
        // counts; ASCII-only literals such as "Quilmo" or "x", and non-ASCII outside literals, do
        // not.
        if (inString && c == '\\') ++i;
        else if (c == '"') inString = !inString;
        else if (inString && static_cast<unsigned char>(c) >= 0x80) return true;
    }
    return false;
}

// Files under other top folders, platform among them, are not checked by the two source-wide
// tests.
bool ShowsMessages(const std::string& relative) {
    const std::string top = TopFolder(relative);
    return top == "app" || top == "link" || top == "model" || top == "common";
}

TEST(MessageCalls, TheRuleFindsWhatItLooksFor) {
    // The box's literal holds a non-ASCII character, ShowMessage passes a table row, and Fail's
    // literal is ASCII only, so only the first is flagged.
    const std::string text =
        "void A() {\n  platform::MessageBox(h, Cp932Literal(\"あ(\"), \"Quilmo\", MB_OK);\n"
        "  ShowMessage(h, res::Msg::ComReadError);\n  dx.Fail(id, \"x\");\n  SetMessageBoxShownHook(f);\n}\n";
    const std::vector<Call> boxes = CallsOf(text, "MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].line, 2u);
    EXPECT_TRUE(HasTextLiteral(boxes[0].arguments));
    EXPECT_FALSE(HasTextLiteral(CallsOf(text, "ShowMessage")[0].arguments));
    EXPECT_FALSE(HasTextLiteral(CallsOf(text, "Fail")[0].arguments));
}

TEST(MessageCalls, OnlyTheOneFunctionShowsABox) {
    for (const fs::path& source : ProgramSources()) {
        const std::string from = source.lexically_relative(kRoot).generic_string();
        // MessageBoxes.cpp is the one file allowed to call the platform's box.
        if (!ShowsMessages(from) || from == "app/common/MessageBoxes.cpp") continue;
        for (const Call& call : CallsOf(ReadAll(source), "MessageBox")) {
            ADD_FAILURE() << from << ":" << call.line << " calls MessageBox; show a row of res/Messages.h "
                          << "with ShowMessage (app/common/MessageBoxes.h)";
        }
    }
}

TEST(MessageCalls, NoMessageIsWrittenInPlace) {
    for (const fs::path& source : ProgramSources()) {
        const std::string from = source.lexically_relative(kRoot).generic_string();
        if (!ShowsMessages(from)) continue;
        const std::string text = ReadAll(source);
        for (const char* name : kShowingCalls) {
            for (const Call& call : CallsOf(text, name)) {
                // A literal is flagged even when wrapped in another call, as Cp932Literal in the
                // sample shows.
                EXPECT_FALSE(HasTextLiteral(call.arguments))
                    << from << ":" << call.line << " shows a text of its own in " << name << "(" << call.arguments
                    << "); put it in res/Messages.cpp";
            }
        }
    }
}

}  // namespace
