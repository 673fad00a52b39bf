// The watch on the process that started this copy. Windows releases the objects of a client
// that died once it has missed its pings for a few minutes; Wine never does. Under Wine that
// process is the client itself (on Windows, the service that starts servers, which does not
// end).
#pragma once

namespace afx {

// Starts the watch unless it runs already: once the process has ended, the application hears
// OnClientEnded. When the process cannot be watched, nothing is ever heard.
void WatchClient();
// Ends the watch: from now on nothing is heard.
void StopWatchingClient();

}  // namespace afx
