' A VBScript client of Orvelle's playlist, run by the script host:
'   cscript //nologo playlist.vbs FOLDER
' It says what each call gave, a line "name<TAB>value" each (backslashes, CRs and line feeds
' escaped as \\, \r and \n), for script_hosts_test.cpp to judge. Half-way it lets the user take
' a turn in the window: it makes FOLDER\waiting and goes on once FOLDER\go is there.
Option Explicit
Dim folder, files, playlist, deadline
folder = WScript.Arguments(0)
Set files = CreateObject("Scripting.FileSystemObject")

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

Function Walked(list)
  Dim entry, text
  For Each entry In list
    If text = "" Then text = entry Else text = text & "|" & entry
  Next
  Walked = text
End Function

' The error the last call raised, as its code in hexadecimal and its description.
Function ErrorText()
  If Err.Number = 0 Then
    ErrorText = "none"
  Else
    ErrorText = Hex(Err.Number) & " " & Err.Description
  End If
  Err.Clear
End Function

Function Flag(value)
  If value Then Flag = 1 Else Flag = 0
End Function

Set playlist = CreateObject("Orvelle.Application")
Say "count", playlist.Count
Say "added", playlist.Add("C:\Music\b.mp3") & "," & playlist.Add("C:\Music\a.mp3") & "," & _
             playlist.Add("C:\Music\c.mp3")
Say "items", Items(playlist)
Say "walked", Walked(playlist)

' The script host has no Sleep: the wait polls.
files.CreateTextFile(folder & "\waiting").Close
deadline = DateAdd("s", 60, Now)
Do While Not files.FileExists(folder & "\go") And Now < deadline
Loop
Say "after the user", Items(playlist)

playlist.Remove 2
Say "removed", Items(playlist)
playlist.Selected = 2
Say "selected", playlist.Selected
playlist.Save folder & "\mp3.txt"
playlist.Clear
Say "cleared", playlist.Count
playlist.Open folder & "\mp3.txt"
Say "opened", Items(playlist)
playlist.Import folder & "\list.m3u"
Say "imported", Walked(playlist)
playlist.Play 1
Say "played", playlist(1)

On Error Resume Next
Dim ignored
ignored = playlist.Item(99)
Say "bad index", ErrorText()
playlist.Open folder & "\missing.txt"
Say "missing file", ErrorText()
On Error GoTo 0

Say "visible", Flag(playlist.Visible)
playlist.Visible = False
Say "hidden", Flag(playlist.Visible)
playlist.Visible = True
Say "shown", Flag(playlist.Visible)
