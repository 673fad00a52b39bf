#include "ui_answers.h"

namespace afx {
namespace {

UiAnswerer* installed = nullptr;

}  // namespace

void SetUiAnswerer(UiAnswerer* answerer) { installed = answerer; }

UiAnswerer* InstalledUiAnswerer() { return installed; }

}  // namespace afx
