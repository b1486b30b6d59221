/*
 * Tells which answers mean the adapter was not heard at all, and gives each answer a short text:
 * the adapter's replies as their own words, the three silent cases from the message resources.
 */
#include "model/TaCommandSender.h"

#include "res/Messages.h"

bool IsSilence(TaAnswer answer) {
    return answer == TaAnswer::NoAnswer || answer == TaAnswer::DeviceGone || answer == TaAnswer::NoAdapter;
}

const char* TaAnswerText(TaAnswer answer) {
    switch (answer) {
    case TaAnswer::Ok: return "OK";
    case TaAnswer::Error: return "ERROR";
    case TaAnswer::NoCarrier: return "NO CARRIER";
    case TaAnswer::NoAnswer: return res::MessageLiteral(res::Msg::AnswerNoAnswer);
    case TaAnswer::DeviceGone: return res::MessageLiteral(res::Msg::AnswerDeviceGone);
    case TaAnswer::NoAdapter: return res::MessageLiteral(res::Msg::AnswerNoAdapter);
    }
    return "?";
}
