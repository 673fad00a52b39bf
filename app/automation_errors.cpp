/*
 * Turns failures into what a COM client receives: a sentence for an index outside the list and an
 * HRESULT for an Outcome.
 */
#include "automation_errors.h"

namespace orvelle {

// Index 5 with 3 entries gives "There is no entry 5: the list holds 3 entries."
std::wstring NoSuchEntryMessage(long index, int count) {
  const std::wstring holds = count == 0   ? L"the list is empty."
                             : count == 1 ? L"the list holds 1 entry."
                                          : L"the list holds " + std::to_wstring(count) + L" entries.";
  return L"There is no entry " + std::to_wstring(index) + L": " + holds;
}

HRESULT ResultCode(const Outcome& outcome) {
  switch (outcome.failure) {
    case Failure::kNone:
      return S_OK;
    case Failure::kSystem:
    case Failure::kVolumeNotReached:
    case Failure::kFileHeld:
      // Without a system error, HRESULT_FROM_WIN32(0) would be S_OK, hence E_FAIL.
      return outcome.error ? HRESULT_FROM_WIN32(outcome.error) : E_FAIL;
    case Failure::kEntryHoldsNul:
      return E_INVALIDARG;
    case Failure::kNoPlayer:
    case Failure::kNoTypesProgram:
      return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
    case Failure::kFileTooLarge:
    case Failure::kEntryTooLong:
      break;
  }
  return E_FAIL;
}

}  // namespace orvelle
