// A JScript client of the List members of Orvelle's playlist, run by the script host:
//   cscript //nologo travels.js FOLDER
// It says what each call gave, a line "name<TAB>value" each (backslashes, CRs and line feeds
// escaped as \\, \r and \n), for script_hosts_test.cpp to judge. FOLDER holds Music (a tree of
// files, one of its folders unreadable) and list.m3u.

// The helpers the clients share: helpers.js beside this script. (The script host under Wine
// runs no .wsf file, which would include it.)
eval(new ActiveXObject("Scripting.FileSystemObject")
         .OpenTextFile(WScript.ScriptFullName.replace(/[^\\]*$/, "helpers.js")).ReadAll());
var folder = WScript.Arguments(0);
var music = folder + "\\Music";

try {
  var playlist = new ActiveXObject("Orvelle.Application");
  say("added folder", playlist.AddFrom(music));
  say("problems", playlist.LastProblems);
  say("added list", playlist.AddFrom(folder + "\\list.m3u"));
  say("problems after", playlist.LastProblems);
  playlist.Add(music + "\\a.mp3");
  playlist.Add(folder + "\\music\\sub\\c.mp3");
  say("duplicates", playlist.RemoveDuplicates());
  say("none twice", playlist.RemoveDuplicates());
  say("items", items(playlist));
  playlist.Export(music + "\\Lists\\relative.m3u8", true);
  playlist.Export(music + "\\Lists\\full.m3u8", false);
  playlist.Clear();
  playlist.Import(music + "\\Lists\\relative.m3u8");
  say("imported", items(playlist));
  playlist.PlayAll(2);
  say("bad play index", errorOf(function () { playlist.PlayAll(99); }));
  say("unreadable list", errorOf(function () { playlist.AddFrom(folder + "\\missing.m3u"); }));
  say("count after errors", playlist.Count);
  playlist.Add(folder + "\\Old\\d.mp3");
  playlist.Add(folder + "\\Old\\gone.mp3");
  playlist.Add("\\\\nosuchserver\\share\\x.mp3");
  say("found", playlist.FindMoved(folder + "\\Other"));
  say("problems after finding", playlist.LastProblems);
  say("removed missing", playlist.RemoveMissing());
  say("after removing", items(playlist));
} catch (error) {
  say("failed", (error.number >>> 0).toString(16).toUpperCase() + " " + error.description);
}
