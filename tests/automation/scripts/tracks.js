// A JScript client of the track members of Orvelle's playlist, run by the script host:
//   cscript //nologo tracks.js FOLDER
// FOLDER holds the tag fixtures (tests/fixtures/tags). It says what each call gave, a line
// "name<TAB>value" each (see helpers.js), for script_hosts_test.cpp to judge.
eval(new ActiveXObject("Scripting.FileSystemObject")
         .OpenTextFile(WScript.ScriptFullName.replace(/[^\\]*$/, "helpers.js")).ReadAll());
var folder = WScript.Arguments(0);

try {
  var playlist = new ActiveXObject("Orvelle.Application");
  playlist.Add(folder + "\\id3v1.mp3");
  playlist.Add(folder + "\\flac.flac");
  playlist.Add(folder + "\\no such file.mp3");
  // The tags are read in the background: the script polls (no WScript.Sleep under Wine).
  var start = new Date().getTime();
  while (playlist.TagsPending > 0 && new Date().getTime() - start < 30000) {}
  say("pending", playlist.TagsPending);
  for (var index = 1; index <= playlist.Count; index++) {
    say("track " + index, [playlist.Title(index), playlist.Artist(index), playlist.Album(index),
                           playlist.Length(index)].join("|"));
  }
  say("total", playlist.TotalLength);
  say("bad index", errorOf(function () { playlist.Title(4); }));
} catch (error) {
  say("failed", (error.number >>> 0).toString(16).toUpperCase() + " " + error.description);
}
