// A JScript client of the order members of Orvelle's playlist, run by the script host:
//   cscript //nologo order.js
// It says what each call gave, a line "name<TAB>value" each (see helpers.js), for
// script_hosts_test.cpp to judge.
eval(new ActiveXObject("Scripting.FileSystemObject")
         .OpenTextFile(WScript.ScriptFullName.replace(/[^\\]*$/, "helpers.js")).ReadAll());
function entry(name) { return "C:\\Music\\" + name + ".mp3"; }

try {
  var playlist = new ActiveXObject("Orvelle.Application");
  say("sorted at first", Number(playlist.Sorted));
  say("added sorted", [playlist.Add(entry("c")), playlist.Add(entry("a")), playlist.Add(entry("b"))].join(","));
  say("move while sorted", errorOf(function () { playlist.Move(1, 2); }));
  say("shuffle while sorted", errorOf(function () { playlist.Shuffle(); }));
  say("insert while sorted", errorOf(function () { playlist.Insert(1, entry("x")); }));
  playlist.Sort();
  say("sorted items", items(playlist));
  playlist.Sorted = false;
  say("sorted then", Number(playlist.Sorted));
  say("added own", [playlist.Add(entry("z")), playlist.Add(entry("d"))].join(","));
  playlist.Insert(1, entry("first"));
  playlist.Insert(playlist.Count + 1, entry("last"));
  say("inserted", items(playlist));
  say("bad insert", errorOf(function () { playlist.Insert(9, entry("x")); }));
  playlist.Selected = 2;
  playlist.Move(2, 4);
  say("moved", items(playlist));
  say("selected after move", playlist.Selected);
  playlist.Move(7, 1);
  say("moved back", items(playlist));
  say("bad move", errorOf(function () { playlist.Move(1, 0); }));
  playlist.Sort();
  say("own sorted", items(playlist));
  playlist.Shuffle();
  say("shuffled", items(playlist));
  playlist.Sorted = true;
  say("kept sorted", items(playlist));
} catch (error) {
  say("failed", (error.number >>> 0).toString(16).toUpperCase() + " " + error.description);
}
