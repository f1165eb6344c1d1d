#!/usr/bin/env python3
"""Writes a second set of seeds, written by hand rather than by the game: preference files and pickup rules with
conditions, includes and every kind of line, odd INI and sound lists, movies cut short or with leaps in time, a
score file out of order, and edit-file lines at their limits. scripts/fuzz_seeds.sh puts them beside the seeds
that the game writes, each named fresh-*.

Usage: fuzz_fresh_seeds.py SEED-FOLDER
"""

import os
import struct
import sys


def cp932(text):
    return text.encode("cp932")


def write(seeds, target, name, data):
    folder = os.path.join(seeds, target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = cp932(data)
    with open(os.path.join(folder, "fresh-" + name), "wb") as out:
        out.write(data)


def preference_files(seeds):
    write(seeds, "pref_file", "every-command",
          "# 全部の命令\n?:[EQU $SYS test]\nA:;1\nC:0:1\nC:1:\\e\nP:^_\\e\nT:&:&:shift\nT:KP_0:0:0\n"
          "?:1\nK:1:15:7\nR:3:w:#\nF:1:6:e\nS:10:r:*\nE:70:y\nV:1:255:255:255:255\nZ:fire:rRyY\n"
          "X:rogue_like_commands\nY:rogue_like_commands\nH:長い経歴の一行目\nM:1:6:7\n%:pref-win.prf\n")
    write(seeds, "pref_file", "conditions",
          "?:[AND [EQU $RACE Human] [OR [GEQ $LEVEL 10] [LEQ $LEVEL 2]]]\nZ:bad\n?:[NOT [EQU $CLASS Warrior]]\n"
          "A:\\[alt-x]\nP:\\[shift-F1]\n?:0\nthis line is skipped\n?:1\nQ:no such command\n")
    write(seeds, "pref_file", "crlf-and-tabs", b"A:a\r\nC:0:\t\r\n\r\n \tindented\r\nX:\r\nB:\x81\r\n")
    write(seeds, "pickup_rules", "every-keyword",
          "すべての武器\n;収集中の矢\n~未判明のアイテム\n!未鑑定のがらくた\n(鑑定済みの防具\n*鑑定*済みの光源\n"
          "ダイス目の違う武器\nダイス目 12以上の鈍器\n修正値5以上の指輪\n!無価値のアミュレット\nエゴ鎧\n上質のクローク\n"
          "無銘の兜\n並の籠手\nレアな靴\nありふれた盾\n賞金首の死体や骨\nユニーク・モンスターの死体や骨\n人間の死体や骨\n"
          "読めない魔法書\n第一領域の1冊目の魔法書\n第二領域の4冊目の魔法書\nアーティファクト\n得意武器\n弓\n魔法アイテム\n"
          "~:矢\n未鑑定の:上質の\n:\n::x\n^薬\nアイテム：帰還の巻物#!r\n#刻むだけ\n%:picktype-none.prf\n?:[EQU $CLASS Archer]\n矢\n")
    write(seeds, "ini_file", "odd",
          b"\xef\xbb\xbf[Main]\r\n; comment\r\nMainWindow=1\r\n  Key With Spaces  =  value  \r\n=empty key\r\n"
          + cp932("[Term-1]\nVisible=1\nFont=ＶＬ ゴシック\nFontHgt=-5\nPosX=99999999999\n[\n[]\n")
          + b"x=\x81\n[Term-1]\nvisible=0\n\xf8 =lead\n")
    write(seeds, "sound_list", "odd",
          "[Sound]\n\nhit = a.wav b.wav c.wav d.wav e.wav f.wav g.wav h.wav i.wav j.wav k.wav\nmiss=../../etc.wav\n"
          "=nothing\nwalk\n[sound]\nhit=again.wav\n[Other\nlevel=　.wav\n")


def movies(seeds):
    def record(data):
        return data + b"\0"

    start = record(b"x\x04") + record(b"t\x01\x01\x05\x01hello") + record(b"d100")
    write(seeds, "movie", "cut-short", start + b"s\x05\x05\x01A\0d10")
    write(seeds, "movie", "time-going-back",
          start + record(b"s\x02\x02\x02B") + record(b"d5") + record(b"n\x01\x03\x50\x03=") + record(b"d-100"))
    write(seeds, "movie", "every-record",
          start + record(b"w\x01\x02\x10") + record(b"c\x05\x05") + record(b"C\x06\x06") + record(b"x\x01")
          + record(b"x\x05") + record(b"t\x01\x04\x04\x05\xa4\xa2\xa4\xa4") + record(b"d101"))


def score_file(seeds):
    def score(points, name):
        fields = [("0.2.0", 8), (f"{points:9d}", 10), ("     1234", 10), ("    12345", 10), ("@20261229", 10),
                  (name, 16), ("player", 32), ("m", 2), ("1", 3), ("2", 3), ("3", 3), ("10", 4), ("5", 4), ("10", 4),
                  ("5", 4), ("とある怪物", 80)]
        data = b""
        for text, width in fields:
            encoded = cp932(text)[: width - 1]
            data += encoded + b"\0" * (width - len(encoded))
        return data[:223].ljust(223, b"\0")

    write(seeds, "score_file", "out-of-order", score(10, "a") + score(500, "b") + score(20, "c"))
    write(seeds, "score_file", "cut-record", score(900, "d") + score(800, "e")[:100])


def edit_files(seeds):
    write(seeds, "edit_file-k_info", "limits",
          "# odd kinds\nV:0.2.0\nN:1:テスト:別名\nG:~:d\nI:70:255:-9999\nW:127:0:32767:2147483647\n"
          "A:0/1:10/2:20/3:30/4:40/5\nP:0:9d9:-99:-99:-99\nF:ACTIVATE | XTRA_H_RES\nD:説明の一行目。\nD: 続き\n"
          "N:2:二つ目\nG:　:w\nI:23:0:0\n")
    write(seeds, "edit_file-species_info", "quoted",
          'NAME,ENGLISH\n"1","名前に ""引用"" と,カンマ"\n"2","改\n行"\n')


def savefile_blocks(seeds):
    write(seeds, "savefile_block-header", "short", b"\x00\x02\x00")
    write(seeds, "savefile_block-messages", "many", struct.pack("<h", 3) + b"abc\0" * 3)


def main():
    seeds = sys.argv[1]
    preference_files(seeds)
    movies(seeds)
    score_file(seeds)
    edit_files(seeds)
    savefile_blocks(seeds)


if __name__ == "__main__":
    main()
