' A VBScript client of the List members of Orvelle's playlist, run by the script host:
'   cscript //nologo travels.vbs FOLDER
' It says what each call gave, a line "name<TAB>value" each (backslashes, CRs and line feeds
' escaped as \\, \r and \n), for script_hosts_test.cpp to judge. FOLDER holds Music (a tree of
' files, one of its folders unreadable) and list.m3u.
Option Explicit
Dim folder, music, playlist
folder = WScript.Arguments(0)
music = folder & "\Music"

Sub Say(name, value)
  WScript.Echo name & vbTab & Replace(Replace(Replace(CStr(value), "\", "\\"), vbCr, "\r"), vbLf, "\n")
End Sub

Function Items(list)
  Dim index, text
  For index = 1 To list.Count
    If index = 1 Then text = list.Item(index) Else text = text & "|" & list.Item(index)
  Next
  Items = text
End Function

Function ErrorText()
  If Err.Number = 0 Then
    ErrorText = "none"
  Else
    ErrorText = Hex(Err.Number) & " " & Err.Description
  End If
  Err.Clear
End Function

Set playlist = CreateObject("Orvelle.Application")
Say "added folder", playlist.AddFrom(music)
Say "problems", playlist.LastProblems
Say "added list", playlist.AddFrom(folder & "\list.m3u")
Say "problems after", playlist.LastProblems
playlist.Add music & "\a.mp3"
playlist.Add folder & "\music\sub\c.mp3"
Say "duplicates", playlist.RemoveDuplicates()
Say "none twice", playlist.RemoveDuplicates()
Say "items", Items(playlist)
playlist.Export music & "\Lists\relative.m3u8", True
playlist.Export music & "\Lists\full.m3u8", False
playlist.Clear
playlist.Import music & "\Lists\relative.m3u8"
Say "imported", Items(playlist)
playlist.PlayAll 2

On Error Resume Next
playlist.PlayAll 99
Say "bad play index", ErrorText()
Dim ignored
ignored = playlist.AddFrom(folder & "\missing.m3u")
Say "unreadable list", ErrorText()
On Error GoTo 0
Say "count after errors", playlist.Count
playlist.Add folder & "\Old\d.mp3"
playlist.Add folder & "\Old\gone.mp3"
playlist.Add "\\nosuchserver\share\x.mp3"
Say "found", playlist.FindMoved(folder & "\Other")
Say "problems after finding", playlist.LastProblems
Say "removed missing", playlist.RemoveMissing()
Say "after removing", Items(playlist)
