' A VBScript client of the track members of Orvelle's playlist, run by the script host:
'   cscript //nologo tracks.vbs FOLDER
' FOLDER holds the tag fixtures (tests/fixtures/tags). It says what each call gave, a line
' "name<TAB>value" each (backslashes, CRs and line feeds escaped as \\, \r and \n), for
' script_hosts_test.cpp to judge.
Option Explicit
Dim playlist, folder, start, index

Sub Say(name, value)
  WScript.Echo name & vbTab & Replace(Replace(Replace(CStr(value), "\", "\\"), vbCr, "\r"), vbLf, "\n")
End Sub

Function ErrorText()
  If Err.Number = 0 Then
    ErrorText = "none"
  Else
    ErrorText = Hex(Err.Number) & " " & Err.Description
  End If
  Err.Clear
End Function

folder = WScript.Arguments(0)
Set playlist = CreateObject("Orvelle.Application")
playlist.Add folder & "\id3v1.mp3"
playlist.Add folder & "\flac.flac"
playlist.Add folder & "\no such file.mp3"
' The tags are read in the background: the script polls (no WScript.Sleep under Wine).
start = Timer
Do While playlist.TagsPending > 0 And Timer - start < 30
Loop
Say "pending", playlist.TagsPending
For index = 1 To playlist.Count
  Say "track " & index, playlist.Title(index) & "|" & playlist.Artist(index) & "|" & _
      playlist.Album(index) & "|" & playlist.Length(index)
Next
Say "total", playlist.TotalLength
On Error Resume Next
playlist.Title 4
Say "bad index", ErrorText()
