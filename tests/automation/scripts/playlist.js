// A JScript client of Orvelle's playlist, run by the script host:
//   cscript //nologo playlist.js FOLDER
// It says what each call gave, a line "name<TAB>value" each (backslashes, CRs and line feeds
// escaped as \\, \r and \n), for script_hosts_test.cpp to judge. Half-way it lets the user take
// a turn in the window: it makes FOLDER\waiting and goes on once FOLDER\go is there.

// The helpers the clients share: helpers.js beside this script. (The script host under Wine
// runs no .wsf file, which would include it.)
eval(new ActiveXObject("Scripting.FileSystemObject")
         .OpenTextFile(WScript.ScriptFullName.replace(/[^\\]*$/, "helpers.js")).ReadAll());
var folder = WScript.Arguments(0);
var files = new ActiveXObject("Scripting.FileSystemObject");

function walked(playlist) {
  var all = [];
  for (var entries = new Enumerator(playlist); !entries.atEnd(); entries.moveNext()) all.push(entries.item());
  return all.join("|");
}
function flag(value) { return value ? 1 : 0; }

try {
  var playlist = new ActiveXObject("Orvelle.Application");
  say("count", playlist.Count);
  say("added", [playlist.Add("C:\\Music\\b.mp3"), playlist.Add("C:\\Music\\a.mp3"),
                playlist.Add("C:\\Music\\c.mp3")].join(","));
  say("items", items(playlist));
  say("walked", walked(playlist));

  // The script host has no Sleep: the wait polls.
  files.CreateTextFile(folder + "\\waiting").Close();
  var deadline = new Date().getTime() + 60000;
  while (!files.FileExists(folder + "\\go") && new Date().getTime() < deadline) {}
  say("after the user", items(playlist));

  playlist.Remove(2);
  say("removed", items(playlist));
  playlist.Selected = 2;
  say("selected", playlist.Selected);
  playlist.Save(folder + "\\mp3.txt");
  playlist.Clear();
  say("cleared", playlist.Count);
  playlist.Open(folder + "\\mp3.txt");
  say("opened", items(playlist));
  playlist.Import(folder + "\\list.m3u");
  say("imported", walked(playlist));
  playlist.Play(1);
  say("played", playlist.Item(1));
  say("bad index", errorOf(function () { playlist.Item(99); }));
  say("missing file", errorOf(function () { playlist.Open(folder + "\\missing.txt"); }));
  say("visible", flag(playlist.Visible));
  playlist.Visible = false;
  say("hidden", flag(playlist.Visible));
  playlist.Visible = true;
  say("shown", flag(playlist.Visible));
} catch (error) {
  say("failed", (error.number >>> 0).toString(16).toUpperCase() + " " + error.description);
}
