/*
 * Packs a TaResult into one integer and back, and tells which answers mean the adapter was not
 * heard and how each answer reads in a message.
 */
#include "model/TaCommandSender.h"

#include "res/Messages.h"

intptr_t PackTaResult(TaResult result) {
    // The answer takes the low byte, cdSeen bit 8 and notSent bit 9: NoCarrier (3) with cdSeen
    // packs to 0x103.
    return static_cast<intptr_t>(result.answer) | (result.cdSeen ? 0x100 : 0) | (result.notSent ? 0x200 : 0);
}

TaResult UnpackTaResult(intptr_t packed) {
    TaResult result;
    result.answer = static_cast<TaAnswer>(packed & 0xFF);
    result.cdSeen = (packed & 0x100) != 0;
    result.notSent = (packed & 0x200) != 0;
    return result;
}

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
    // Reached only for a value outside the six enumerators.
    return "?";
}
