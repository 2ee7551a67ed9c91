#!/usr/bin/env python3
"""Classifies one crash of the game against its write journal (TESSERA_WRITE_JOURNAL).

The journal holds, in order: every atomic write ("begin PATH LENGTH", the text, then "done
PATH" or "failed PATH"), the game's notes ("note shown ..." when the player is shown something
the save must already hold, "note paid ID N" / "note spent N" when coins or a solve are
recorded), the crash seam's "op" and "crash" lines, and "note restart" where the crash
script started the game again after the kill.

Usage: crash_classify.py DATA JOURNAL INIT_SAVE INIT_BAK [GAME_DATA]
DATA is the folder as the kill left it (a copy, when the game has started again since);
GAME_DATA the folder as the game named it in the journal (DATA when not given).
Prints "ok STATE" (STATE: old, new or only, which document the disk held when the game was
killed) or "FAULT reason". The faults:
  - the save file missing, torn, not an object, or neither the last finished document nor the
    one being written; a backup that is no whole earlier document;
  - loss: something was shown (a pass, the experience, coins, the day's sign-in, a hint, a
    placement) that the file on disk did not hold at that moment, or no longer held after the
    kill;
  - double payment: a reward (the sign-in of a day, a gift box, a daily reward, a solve)
    recorded twice, or coins or experience that moved without a recorded reason.
"""
import datetime
import json
import os
import sys

TICKS_PER_DAY = 86400 * 10_000_000
# Rewards that may rightly come more than once.
REPEATABLE = ("advert",)


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except (FileNotFoundError, IsADirectoryError):
        return None


def parse_journal(raw):
    """Records as tuples: ("begin", path, text) / ("done"|"failed", path) / ("note", line) /
    ("other", line). A record cut short at the end (the kill) is dropped."""
    out, i = [], 0
    while i < len(raw):
        nl = raw.find(b"\n", i)
        if nl < 0:
            break
        head = raw[i:nl].decode("utf-8", "replace")
        kind, _, rest = head.partition(" ")
        if kind == "begin":
            path, _, n = rest.rpartition(" ")
            n = int(n)
            text = raw[nl + 1:nl + 1 + n]
            if len(text) < n or raw[nl + 1 + n:nl + 2 + n] != b"\n":
                break
            out.append(("begin", path, text))
            i = nl + 2 + n
            continue
        i = nl + 1
        if kind in ("done", "failed"):
            out.append((kind, rest))
        elif kind == "note":
            out.append(("note", rest))
        else:
            out.append(("other", head))
    return out


def doc_of(text):
    try:
        d = json.loads(text.decode("utf-8")) if text is not None else {}
        return d if isinstance(d, dict) else {}
    except Exception:
        return {}


def num(v, default=0):
    try:
        return int(v)
    except (TypeError, ValueError):
        return default


def level_save_names(doc, b, p, l):
    s = doc.get("lastLevelSave")
    return isinstance(s, dict) and not s.get("daily") and (s.get("bundle"), s.get("pack"), s.get("level")) == (b, p, l)


def claim_holds(claim, doc):
    """None when the document holds what the claim says was shown, else what it holds."""
    w = claim.split()
    kind = w[1]
    if kind == "sign":
        day = num(doc.get("lastSignTime")) // TICKS_PER_DAY
        return None if day == int(w[2]) else "the last sign-in on day %d" % day
    if kind == "coin":
        return None if num(doc.get("coin")) == int(w[2]) else "%s coins" % doc.get("coin")
    if kind == "hint":
        s = doc.get("lastLevelSave") or {}
        if num(doc.get("coin")) != int(w[4]):
            return "%s coins" % doc.get("coin")
        return None if int(w[2]) in (s.get("hints") or []) else "hints %s" % s.get("hints")
    if kind == "place":
        s = doc.get("lastLevelSave") or {}
        at = (s.get("positions") or {}).get(w[2])
        return None if at == {"x": int(w[3]), "y": int(w[4])} else "piece %s at %s" % (w[2], at)
    if kind == "exp":
        return None if num(doc.get("experience")) >= int(w[2]) else "experience %s" % doc.get("experience")
    if kind == "solved":
        exp = int(w[-1])
        if num(doc.get("experience")) < exp:
            return "experience %s" % doc.get("experience")
        if w[2] == "endless":
            return None
        if w[2] == "daily":
            return None if str(doc.get("dailyDate") or "") >= w[3] else "dailyDate %r" % doc.get("dailyDate")
        # "shown solved B_P_L pass C exp E": the pack's counter stood at C after the solve.
        b, p, l = (int(x) for x in w[2].split("_"))
        lv = doc.get("lvDatas") or []
        try:
            passed = int(lv[b][p])
        except (IndexError, TypeError, ValueError):
            passed = 0
        if passed < int(w[4]):
            return "pack counter %d" % passed
        if level_save_names(doc, b, p, l):
            return "the level still in progress"
        return None
    return None


# Claims about what only grows: they must still hold on the disk after the kill.
MONOTONE = ("sign", "exp", "solved")


def main():
    data, journal, init_save, init_bak = sys.argv[1:5]
    game_data = sys.argv[5] if len(sys.argv) > 5 else data
    save = os.path.join(game_data, "dummy.json")
    disk_path, bak = os.path.join(data, "dummy.json"), os.path.join(data, "dummy.json.bak")
    recs = parse_journal(read(journal) or b"")

    def fault(msg):
        print("FAULT " + msg)
        sys.exit(0)

    # The part of the journal before the restart is the run that was killed.
    cut = next((i for i, r in enumerate(recs) if r == ("note", "restart")), len(recs))
    killed, after = recs[:cut], recs[cut + 1:]

    # ---- the disk after the kill: the last finished document or the one being written ----
    done, pending, begun = read(init_save), None, []
    for r in killed:
        if r[0] == "begin" and r[1] == save:
            pending = r[2]
            begun.append(r[2])
        elif r[0] in ("done", "failed") and r[1] == save and pending is not None:
            if r[0] == "done":
                done = pending
            pending = None
    disk = read(disk_path)
    if disk is None:
        fault("the save file is missing")
    try:
        disk_doc = json.loads(disk.decode("utf-8"))
    except Exception as e:
        fault("the save file does not parse: %s" % e)
    if not isinstance(disk_doc, dict):
        fault("the save file is not a JSON object")
    if disk == done:
        state = "old" if pending is not None else "only"
    elif pending is not None and disk == pending:
        state = "new"
    else:
        fault("the save file holds neither the last finished document nor the one being written")
    b = read(bak)
    if b is not None and b not in begun and b not in (done, read(init_save), read(init_bak)):
        fault("the backup is not a whole earlier document")
    # ---- what was shown against what was on disk, and what was paid ----
    # Walks both runs. `landed` is the document on disk; notes wait for the write that takes
    # them to the disk, and those of a write that never landed are dropped at the restart.
    landed = doc_of(read(init_save))
    waiting, inflight, paid = [], None, {}
    shown_before_kill = []

    def land(doc, notes, where):
        nonlocal landed
        coins = sum(int(n.split()[-1]) for n in notes if n.startswith("paid ")) - sum(
            int(n.split()[-1]) for n in notes if n.startswith("spent "))
        solves = sum(1 for n in notes if n.startswith("paid solve:"))
        dc = num(doc.get("coin")) - num(landed.get("coin"))
        if dc != coins:
            fault("double payment: the coins moved by %d %s with %d recorded" % (dc, where, coins))
        de = num(doc.get("experience")) - num(landed.get("experience"))
        if de != solves:
            fault("double payment: the experience moved by %d %s with %d solves recorded" % (de, where, solves))
        for n in notes:
            if not n.startswith("paid "):
                continue
            rid = n.split()[1]
            if rid.startswith(REPEATABLE):
                continue
            if rid in paid:
                fault("double payment: %s recorded twice" % rid)
            paid[rid] = True
        landed = doc

    for part, records in (("before the kill", killed), ("after the restart", after)):
        for r in records:
            if r[0] == "note":
                line = r[1]
                if line.startswith("shown "):
                    why = claim_holds(line, landed)
                    if why is not None:
                        fault("loss: %r shown %s while the disk held %s" % (line, part, why))
                    if part == "before the kill":
                        shown_before_kill.append(line)
                elif line.startswith(("paid ", "spent ")):
                    waiting.append(line)
            elif r[0] == "begin" and r[1] == save:
                inflight = (doc_of(r[2]), waiting)
                waiting = []
            elif r[0] in ("done", "failed") and r[1] == save and inflight is not None:
                if r[0] == "done":
                    land(inflight[0], inflight[1], part)
                else:
                    waiting = inflight[1] + waiting
                inflight = None
        if part == "before the kill":
            # The write cut by the kill counts when the disk holds it; the rest is dropped.
            if inflight is not None and state == "new":
                land(inflight[0], inflight[1], "by the write the kill cut")
            inflight, waiting = None, []
            landed = disk_doc
            for line in shown_before_kill:
                if line.split()[1] in MONOTONE:
                    why = claim_holds(line, disk_doc)
                    if why is not None:
                        fault("loss: %r was shown but after the kill the disk held %s" % (line, why))
    print("ok " + state)


if __name__ == "__main__":
    main()
