' A VBScript client of the order members of Orvelle's playlist, run by the script host:
'   cscript //nologo order.vbs
' It says what each call gave, a line "name<TAB>value" each (backslashes, CRs and line feeds
' escaped as \\, \r and \n), for script_hosts_test.cpp to judge.
Option Explicit
Dim playlist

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

Function Entry(name)
  Entry = "C:\Music\" & name & ".mp3"
End Function

Set playlist = CreateObject("Orvelle.Application")
Say "sorted at first", Abs(CInt(playlist.Sorted))
Dim c, a, b
c = playlist.Add(Entry("c"))
a = playlist.Add(Entry("a"))
b = playlist.Add(Entry("b"))
Say "added sorted", c & "," & a & "," & b
On Error Resume Next
playlist.Move 1, 2
Say "move while sorted", ErrorText()
playlist.Shuffle
Say "shuffle while sorted", ErrorText()
playlist.Insert 1, Entry("x")
Say "insert while sorted", ErrorText()
On Error GoTo 0
playlist.Sort
Say "sorted items", Items(playlist)
playlist.Sorted = False
Say "sorted then", Abs(CInt(playlist.Sorted))
Dim z, d
z = playlist.Add(Entry("z"))
d = playlist.Add(Entry("d"))
Say "added own", z & "," & d
playlist.Insert 1, Entry("first")
playlist.Insert playlist.Count + 1, Entry("last")
Say "inserted", Items(playlist)
On Error Resume Next
playlist.Insert 9, Entry("x")
Say "bad insert", ErrorText()
On Error GoTo 0
playlist.Selected = 2
playlist.Move 2, 4
Say "moved", Items(playlist)
Say "selected after move", playlist.Selected
playlist.Move 7, 1
Say "moved back", Items(playlist)
On Error Resume Next
playlist.Move 1, 0
Say "bad move", ErrorText()
On Error GoTo 0
playlist.Sort
Say "own sorted", Items(playlist)
playlist.Shuffle
Say "shuffled", Items(playlist)
playlist.Sorted = True
Say "kept sorted", Items(playlist)
