#include "automation_errors.h"

namespace orvelle {

std::string NoSuchEntryMessage(long index, int count) {
  const std::string holds = count == 0   ? "the list is empty."
                            : count == 1 ? "the list holds 1 entry."
                                         : "the list holds " + std::to_string(count) + " entries.";
  return "There is no entry " + std::to_string(index) + ": " + holds;
}

HRESULT ResultCode(const Outcome& outcome) {
  switch (outcome.failure) {
    case Failure::kNone:
      return S_OK;
    case Failure::kSystem:
      return outcome.error ? HRESULT_FROM_WIN32(outcome.error) : E_FAIL;
    case Failure::kEntryHoldsNul:
      return E_INVALIDARG;
    case Failure::kFileTooLarge:
    case Failure::kEntryTooLong:
      break;
  }
  return E_FAIL;
}

}  // namespace orvelle
