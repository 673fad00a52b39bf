// The count of what clients hold of this copy: its live automation objects and enumerators,
// and the locks clients take on its class factories.
#pragma once

// When the count falls back to zero, the application hears OnLastObjectReleased.
void AfxOleLockApp();
void AfxOleUnlockApp();
