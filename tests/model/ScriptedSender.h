#pragma once
// A sender for model tests: notes every transaction and answers each with
// the next answer of a script, OK once the script is used up.
#include <deque>
#include <string>
#include <vector>

#include "model/TaCommandSender.h"

class ScriptedSender : public CTaCommandSender {
public:
    explicit ScriptedSender(std::deque<TaAnswer> script = {}) : m_script(std::move(script)) {}
    TaResult SendTaCommand(int nTransaction, const char* text) override {
        sent.emplace_back(text);
        transactions.push_back(nTransaction);
        if (m_script.empty()) return {};
        const TaAnswer answer = m_script.front();
        m_script.pop_front();
        return {answer};
    }
    // The command texts, and the transaction of each.
    std::vector<std::string> sent;
    std::vector<int> transactions;

private:
    std::deque<TaAnswer> m_script;
};
