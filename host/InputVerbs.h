// Script verbs for what a user and MMB do around a plug-in: clicks, typing, a bound shortcut and
// answering a modal window.
#pragma once

class ScriptRunner;

// "ClickAt <x> <y>" (top window's client coordinates), "Type <text>", "BindShortcut <mods,key>"
// (fields CTRL, SHIFT, ALT in any order, the key letter last; the bound script reads GetFile),
// "AnswerModal" (the next modal window is read out and closed with OK).
void AddInputVerbs(ScriptRunner& runner);
