// Real user input for tests and demos: SendInput mouse clicks and keys, as a user would make them.
#pragma once

#include <windows.h>

#include <string>

namespace input {

// Moves the mouse to a point on the screen and clicks the left button there.
void ClickScreen(POINT screen);
// Clicks at a point given in a window's client coordinates.
void ClickClient(HWND hwnd, int x, int y);
// Moves the mouse to a point on the screen.
void MoveScreen(POINT screen);
// Presses the left button at one point of a window's client area, moves to another and lets go there.
void DragClient(HWND hwnd, int fromX, int fromY, int toX, int toY);
// Clicks the middle of a window's client area.
void ClickCenter(HWND hwnd);

// Presses and releases one virtual key.
void Key(WORD vk);
void KeyDown(WORD vk);
void KeyUp(WORD vk);
// Types the characters of a text (letters, digits, space, Enter for '\n').
void Type(const std::string& text);
// Releases Ctrl, Shift and Alt, so no test leaves a modifier down for the next.
void ReleaseModifiers();

// Brings a top-level window to the front and gives it the keyboard focus.
void Activate(HWND topLevel);

} // namespace input
