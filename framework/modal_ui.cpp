#include "modal_ui.h"

namespace afx {
namespace {

// Only the program's one thread opens them: no other thread counts.
int openModalUi = 0;

}  // namespace

ModalUiScope::ModalUiScope() { ++openModalUi; }
ModalUiScope::~ModalUiScope() { --openModalUi; }

bool ModalUiOpen() { return openModalUi > 0; }

}  // namespace afx
