// A JScript client of Orvelle's Undo and Redo, run by the script host:
//   cscript //nologo undo.js
// It says what each call gave, a line "name<TAB>value" each (see helpers.js), for
// script_hosts_test.cpp to judge.
eval(new ActiveXObject("Scripting.FileSystemObject")
         .OpenTextFile(WScript.ScriptFullName.replace(/[^\\]*$/, "helpers.js")).ReadAll());
function entry(name) { return "C:\\Music\\" + name + ".mp3"; }
function can(playlist) { return [Number(playlist.CanUndo), Number(playlist.CanRedo)].join(","); }

try {
  var playlist = new ActiveXObject("Orvelle.Application");
  say("can at first", can(playlist));
  say("undo with none", errorOf(function () { playlist.Undo(); }));
  say("redo with none", errorOf(function () { playlist.Redo(); }));
  playlist.Add(entry("b"));
  playlist.Add(entry("a"));
  playlist.Remove(2);
  say("changed", items(playlist));
  playlist.Undo();
  say("undone once", items(playlist));
  playlist.Undo();
  say("undone twice", items(playlist));
  say("can then", can(playlist));
  playlist.Redo();
  playlist.Redo();
  say("redone", items(playlist));
  playlist.Clear();
  playlist.Undo();
  say("clear undone", items(playlist));
  say("can at last", can(playlist));
} catch (error) {
  say("failed", (error.number >>> 0).toString(16).toUpperCase() + " " + error.description);
}
