// What the JScript clients share, read in by each of them (see playlist.js): their lines for
// script_hosts_test.cpp, the playlist's entries, the error a call raised.

// A line "name<TAB>value", backslashes, CRs and line feeds escaped as \\, \r and \n.
function say(name, value) {
  WScript.Echo(name + "\t" + String(value).replace(/\\/g, "\\\\").replace(/\r/g, "\\r").replace(/\n/g, "\\n"));
}
// The entries by their indexes, joined by "|".
function items(playlist) {
  var all = [];
  for (var index = 1; index <= playlist.Count; index++) all.push(playlist.Item(index));
  return all.join("|");
}
// The error a call raised, as its code in hexadecimal and its description.
function errorOf(call) {
  try {
    call();
    return "none";
  } catch (error) {
    return (error.number >>> 0).toString(16).toUpperCase() + " " + error.description;
  }
}
