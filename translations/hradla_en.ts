<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
    <context>
        <name>hradla</name>
        <message>
            <source>%1 (změněn)</source>
            <comment>computer/computer_window.cpp:359</comment>
            <translation>%1 (changed)</translation>
        </message>
        <message>
            <source>%1 V</source>
            <comment>a window</comment>
            <translation>%1 V</translation>
        </message>
        <message>
            <source>%1 do %2</source>
            <comment>a window</comment>
            <translation>%1 into %2</translation>
        </message>
        <message>
            <source>%1 dvakrát v jednom řádku</source>
            <comment>computer/model/microprogram.cpp:110</comment>
            <translation>%1 given twice in one row</translation>
        </message>
        <message>
            <source>%1 je %2, má být %3</source>
            <comment>computer/model/check.cpp:46</comment>
            <translation>%1 is %2, should be %3</translation>
        </message>
        <message>
            <source>%1 je zadáno dvakrát</source>
            <comment>computer/model/exercise.cpp:93</comment>
            <translation>%1 given twice</translation>
        </message>
        <message>
            <source>%1 jen na sběrnici</source>
            <comment>computer/computer_window.cpp:1107</comment>
            <translation>%1 on the bus only</translation>
        </message>
        <message>
            <source>%1 kroků/s</source>
            <comment>a window</comment>
            <translation>%1 steps/s</translation>
        </message>
        <message>
            <source>%1 mimo rozsah 1-%2</source>
            <comment>computer/model/exercise.cpp:100</comment>
            <translation>%1 out of range 1-%2</translation>
        </message>
        <message>
            <source>%1 nemá operand</source>
            <comment>computer/model/program_file.cpp:141</comment>
            <translation>%1 takes no operand</translation>
        </message>
        <message>
            <source>%1 potřebuje '-&gt;' mezi nastavením a cíli</source>
            <comment>computer/model/exercise.cpp:176</comment>
            <translation>%1 needs '-&gt;' between the settings and the goals</translation>
        </message>
        <message>
            <source>%1 potřebuje adresu</source>
            <comment>computer/model/exercise.cpp:56</comment>
            <translation>%1 needs an address</translation>
        </message>
        <message>
            <source>%1 potřebuje instrukci</source>
            <comment>computer/model/exercise.cpp:198</comment>
            <translation>%1 needs an instruction</translation>
        </message>
        <message>
            <source>%1 potřebuje jazyk a text</source>
            <comment>computer/model/exercise.cpp:79</comment>
            <translation>%1 needs a language and a text</translation>
        </message>
        <message>
            <source>%1 potřebuje krok</source>
            <comment>computer/model/exercise.cpp:56</comment>
            <translation>%1 needs a step</translation>
        </message>
        <message>
            <source>%1 potřebuje operand</source>
            <comment>computer/model/program_file.cpp:144</comment>
            <translation>%1 needs an operand</translation>
        </message>
        <message>
            <source>%1 potřebuje podmínku</source>
            <comment>computer/model/exercise.cpp:160</comment>
            <translation>%1 needs a condition</translation>
        </message>
        <message>
            <source>%1 potřebuje text</source>
            <comment>computer/model/exercise.cpp:81</comment>
            <translation>%1 needs a text</translation>
        </message>
        <message>
            <source>%1 potřebuje číslo</source>
            <comment>computer/model/exercise.cpp:95</comment>
            <translation>%1 needs a number</translation>
        </message>
        <message>
            <source>%1 potřebuje řádek</source>
            <comment>computer/model/exercise.cpp:60</comment>
            <translation>%1 needs a row</translation>
        </message>
        <message>
            <source>%1 z %2 splněno</source>
            <comment>app/check_command.cpp:125</comment>
            <translation>%1 of %2 passed</translation>
        </message>
        <message>
            <source>%1 zapsán z odpojené sběrnice</source>
            <comment>computer/computer_window.cpp:1105</comment>
            <translation>%1 written from the disconnected bus</translation>
        </message>
        <message>
            <source>%1 – %2
verze %3

Součást výukové sady hradla.
Licence: GPL-3.0-or-later</source>
            <comment>kit/view/circuit_window.cpp:686</comment>
            <translation>%1 – %2
version %3

Part of the hradla teaching suite.
Licence: GPL-3.0-or-later</translation>
        </message>
        <message>
            <source>%1 – nesleduje: %2</source>
            <comment>kit/core/logic.cpp:230</comment>
            <translation>%1 – not following: %2</translation>
        </message>
        <message>
            <source>%1, otevře: %2</source>
            <comment>a window</comment>
            <translation>%1, opens: %2</translation>
        </message>
        <message>
            <source>%1. stupeň (master)</source>
            <comment>a window</comment>
            <translation>stage %1 (master)</translation>
        </message>
        <message>
            <source>%1. stupeň (slave)</source>
            <comment>a window</comment>
            <translation>stage %1 (slave)</translation>
        </message>
        <message>
            <source>%1: chybí .task</source>
            <comment>computer/model/exercise.cpp:224</comment>
            <translation>%1: no .task</translation>
        </message>
        <message>
            <source>%1: nelze přečíst: %2</source>
            <comment>computer/model/disk.cpp:37</comment>
            <translation>%1: cannot be read: %2</translation>
        </message>
        <message>
            <source>%1: nelze uložit: %2</source>
            <comment>computer/model/disk.cpp:40</comment>
            <translation>%1: cannot be saved: %2</translation>
        </message>
        <message>
            <source>%1: nelze uložit: symbolický odkaz nevede k žádnému souboru</source>
            <comment>computer/model/disk.cpp:130</comment>
            <translation>%1: cannot be saved: the symbolic link leads to no file</translation>
        </message>
        <message>
            <source>%1: nelze uložit: text by byl větší než 64 KiB a znovu by se nenačetl</source>
            <comment>computer/model/disk.cpp:116</comment>
            <translation>%1: cannot be saved: larger than 64 KiB, it would not load again</translation>
        </message>
        <message>
            <source>%1: není cvičení, nemá žádný řádek s tečkou</source>
            <comment>computer/computer_window.cpp:971</comment>
            <translation>%1: not an exercise: it has no directive line</translation>
        </message>
        <message>
            <source>%1: není obyčejný soubor</source>
            <comment>computer/model/disk.cpp:70</comment>
            <translation>%1: not a regular file</translation>
        </message>
        <message>
            <source>%1: není v UTF-8, čten jako Windows-1250</source>
            <comment>computer/model/program_file.cpp:228</comment>
            <translation>%1: not UTF-8, read as Windows-1250</translation>
        </message>
        <message>
            <source>%1: program delší než 16 slov</source>
            <comment>computer/model/program_file.cpp:75</comment>
            <translation>%1: program longer than 16 words</translation>
        </message>
        <message>
            <source>%1: větší než 64 KiB</source>
            <comment>computer/model/program_file.cpp:174</comment>
            <translation>%1: larger than 64 KiB</translation>
        </message>
        <message>
            <source>%1: žádná podmínka: přidejte .goal, .case nebo .uses</source>
            <comment>computer/model/exercise.cpp:305</comment>
            <translation>%1: no condition: add .goal, .case or .uses</translation>
        </message>
        <message>
            <source>%1:%2: není text v UTF-8 ani ve Windows-1250</source>
            <comment>computer/model/program_file.cpp:245</comment>
            <translation>%1:%2: not UTF-8 text, nor Windows-1250</translation>
        </message>
        <message>
            <source>+%1 V</source>
            <comment>a window</comment>
            <translation>+%1 V</translation>
        </message>
        <message>
            <source>--json, --csv a --trace se navzájem vylučují</source>
            <comment>app/check_command.cpp:285</comment>
            <translation>--json, --csv and --trace exclude each other</translation>
        </message>
        <message>
            <source>--trace sleduje jedno řešení</source>
            <comment>app/check_command.cpp:303</comment>
            <translation>--trace follows one solution</translation>
        </message>
        <message>
            <source>A</source>
            <comment>a window</comment>
            <translation>A</translation>
        </message>
        <message>
            <source>A%1</source>
            <comment>a window</comment>
            <translation>A%1</translation>
        </message>
        <message>
            <source>A/R</source>
            <comment>a window</comment>
            <translation>A/R</translation>
        </message>
        <message>
            <source>A/W</source>
            <comment>a window</comment>
            <translation>A/W</translation>
        </message>
        <message>
            <source>A/W %1</source>
            <comment>a window</comment>
            <translation>A/W %1</translation>
        </message>
        <message>
            <source>A=%1, B=%2, C=%3, Y=%4</source>
            <comment>a window</comment>
            <translation>A=%1, B=%2, C=%3, Y=%4</translation>
        </message>
        <message>
            <source>A=%1, B=%2, Y=%3</source>
            <comment>a window</comment>
            <translation>A=%1, B=%2, Y=%3</translation>
        </message>
        <message>
            <source>ADD</source>
            <comment>a window</comment>
            <translation>ADD</translation>
        </message>
        <message>
            <source>ADD/R</source>
            <comment>a window</comment>
            <translation>ADD/R</translation>
        </message>
        <message>
            <source>B</source>
            <comment>a window</comment>
            <translation>B</translation>
        </message>
        <message>
            <source>B%1</source>
            <comment>a window</comment>
            <translation>B%1</translation>
        </message>
        <message>
            <source>B/W</source>
            <comment>a window</comment>
            <translation>B/W</translation>
        </message>
        <message>
            <source>B/W %1</source>
            <comment>a window</comment>
            <translation>B/W %1</translation>
        </message>
        <message>
            <source>Barvy: modrá / oranžová</source>
            <comment>a window</comment>
            <translation>Colours: blue / orange</translation>
        </message>
        <message>
            <source>Barvy: červená / zelená</source>
            <comment>a window</comment>
            <translation>Colours: red / green</translation>
        </message>
        <message>
            <source>Běh</source>
            <comment>a window</comment>
            <translation>Run</translation>
        </message>
        <message>
            <source>C</source>
            <comment>a window</comment>
            <translation>C</translation>
        </message>
        <message>
            <source>Cvičení</source>
            <comment>a window</comment>
            <translation>Exercises</translation>
        </message>
        <message>
            <source>D</source>
            <comment>a window</comment>
            <translation>D</translation>
        </message>
        <message>
            <source>D%1</source>
            <comment>a window</comment>
            <translation>D%1</translation>
        </message>
        <message>
            <source>DEK.URČENÍ</source>
            <comment>a window</comment>
            <translation>DEST. DEC.</translation>
        </message>
        <message>
            <source>DEK.ZDROJE</source>
            <comment>a window</comment>
            <translation>SOURCE DEC.</translation>
        </message>
        <message>
            <source>DEKODÉR ADRESY</source>
            <comment>a window</comment>
            <translation>ADDRESS DECODER</translation>
        </message>
        <message>
            <source>DEKODÉR PAMĚTI ROM</source>
            <comment>a window</comment>
            <translation>MEMORY ROW DECODER</translation>
        </message>
        <message>
            <source>Disk je plný.</source>
            <comment>kit/view/picture_export.cpp:123</comment>
            <translation>The disk is full.</translation>
        </message>
        <message>
            <source>Form%1</source>
            <comment>a window</comment>
            <translation>Form%1</translation>
        </message>
        <message>
            <source>HLT</source>
            <comment>a window</comment>
            <translation>HLT</translation>
        </message>
        <message>
            <source>HODINY</source>
            <comment>a window</comment>
            <translation>CLOCK</translation>
        </message>
        <message>
            <source>IR</source>
            <comment>a window</comment>
            <translation>IR</translation>
        </message>
        <message>
            <source>IR/W</source>
            <comment>a window</comment>
            <translation>IR/W</translation>
        </message>
        <message>
            <source>IR/W %1</source>
            <comment>a window</comment>
            <translation>IR/W %1</translation>
        </message>
        <message>
            <source>Instrukce</source>
            <comment>a window</comment>
            <translation>Instruction</translation>
        </message>
        <message>
            <source>J</source>
            <comment>a window</comment>
            <translation>J</translation>
        </message>
        <message>
            <source>JMP</source>
            <comment>a window</comment>
            <translation>JMP</translation>
        </message>
        <message>
            <source>JMP %1</source>
            <comment>a window</comment>
            <translation>JMP %1</translation>
        </message>
        <message>
            <source>Jazyk</source>
            <comment>a window</comment>
            <translation>Language</translation>
        </message>
        <message>
            <source>K</source>
            <comment>a window</comment>
            <translation>K</translation>
        </message>
        <message>
            <source>Klopný obvod D</source>
            <comment>a window</comment>
            <translation>D flip-flop</translation>
        </message>
        <message>
            <source>Klopný obvod JK</source>
            <comment>a window</comment>
            <translation>JK flip-flop</translation>
        </message>
        <message>
            <source>Kopírovat obrázek</source>
            <comment>a window</comment>
            <translation>Copy Picture</translation>
        </message>
        <message>
            <source>Kratší LDA</source>
            <comment>a window</comment>
            <translation>A shorter LDA</translation>
        </message>
        <message>
            <source>LDA</source>
            <comment>a window</comment>
            <translation>LDA</translation>
        </message>
        <message>
            <source>LDA %1</source>
            <comment>a window</comment>
            <translation>LDA %1</translation>
        </message>
        <message>
            <source>LSB</source>
            <comment>a window</comment>
            <translation>LSB</translation>
        </message>
        <message>
            <source>MOV</source>
            <comment>a window</comment>
            <translation>MOV</translation>
        </message>
        <message>
            <source>N</source>
            <comment>a window</comment>
            <translation>N</translation>
        </message>
        <message>
            <source>NOP</source>
            <comment>a window</comment>
            <translation>NOP</translation>
        </message>
        <message>
            <source>NULOVÁNÍ</source>
            <comment>a window</comment>
            <translation>RESET</translation>
        </message>
        <message>
            <source>Napište program a stiskněte Zkontrolovat.</source>
            <comment>a window</comment>
            <translation>Write the program and press Check.</translation>
        </message>
        <message>
            <source>Není co kontrolovat: otevřete cvičení z nabídky Cvičení.</source>
            <comment>computer/computer_window.cpp</comment>
            <translation>Nothing to check: open an exercise from the Exercises menu.</translation>
        </message>
        <message>
            <source>Nepodařilo se otevřít: %1.</source>
            <comment>kit/view/circuit_window.cpp:571</comment>
            <translation>Could not open: %1.</translation>
        </message>
        <message>
            <source>Nová instrukce LDB</source>
            <comment>a window</comment>
            <translation>A new instruction LDB</translation>
        </message>
        <message>
            <source>Nový</source>
            <comment>a window</comment>
            <translation>New</translation>
        </message>
        <message>
            <source>Nulování</source>
            <comment>a window</comment>
            <translation>Reset</translation>
        </message>
        <message>
            <source>Násobení do %1 kroků</source>
            <comment>a window</comment>
            <translation>Multiplying within %1 steps</translation>
        </message>
        <message>
            <source>Násobení opakovaným sčítáním</source>
            <comment>a window</comment>
            <translation>Multiplication by repeated addition</translation>
        </message>
        <message>
            <source>O programu</source>
            <comment>a window</comment>
            <translation>About</translation>
        </message>
        <message>
            <source>Obrázek nelze uložit do „%1“:
%2</source>
            <comment>kit/view/picture_export.cpp:50</comment>
            <translation>Cannot save the picture to “%1”:
%2</translation>
        </message>
        <message>
            <source>Odčítání doplňkem</source>
            <comment>a window</comment>
            <translation>Subtracting by the complement</translation>
        </message>
        <message>
            <source>Odčítání přičtením doplňku</source>
            <comment>a window</comment>
            <translation>Subtraction by adding the complement</translation>
        </message>
        <message>
            <source>Oprava mikroprogramu</source>
            <comment>a window</comment>
            <translation>Repairing the microprogram</translation>
        </message>
        <message>
            <source>Oprava programu</source>
            <comment>a window</comment>
            <translation>Repairing a program</translation>
        </message>
        <message>
            <source>Otevře: %1</source>
            <comment>a window</comment>
            <translation>Opens: %1</translation>
        </message>
        <message>
            <source>Otevření okna</source>
            <comment>kit/view/circuit_window.cpp:575</comment>
            <translation>Opening a window</translation>
        </message>
        <message>
            <source>Otevřít: %1, %2</source>
            <comment>kit/view/circuit_window.cpp:485</comment>
            <translation>Open: %1, %2</translation>
        </message>
        <message>
            <source>Otevřít…</source>
            <comment>a window</comment>
            <translation>Open…</translation>
        </message>
        <message>
            <source>Ověřit</source>
            <comment>a window</comment>
            <translation>Check</translation>
        </message>
        <message>
            <source>P</source>
            <comment>a window</comment>
            <translation>P</translation>
        </message>
        <message>
            <source>PC</source>
            <comment>a window</comment>
            <translation>PC</translation>
        </message>
        <message>
            <source>PC z %1 na %2</source>
            <comment>a window</comment>
            <translation>PC from %1 to %2</translation>
        </message>
        <message>
            <source>PC/I</source>
            <comment>a window</comment>
            <translation>PC/I</translation>
        </message>
        <message>
            <source>PC/I %1</source>
            <comment>a window</comment>
            <translation>PC/I %1</translation>
        </message>
        <message>
            <source>PC/I bez účinku, PC/W má přednost</source>
            <comment>computer/computer_window.cpp:1108</comment>
            <translation>PC/I has no effect, PC/W takes precedence</translation>
        </message>
        <message>
            <source>PC/W</source>
            <comment>a window</comment>
            <translation>PC/W</translation>
        </message>
        <message>
            <source>PC/W %1</source>
            <comment>a window</comment>
            <translation>PC/W %1</translation>
        </message>
        <message>
            <source>PNG (*.png)</source>
            <comment>a window</comment>
            <translation>PNG (*.png)</translation>
        </message>
        <message>
            <source>PNG – pro tisk (*.png)</source>
            <comment>kit/core/picture_file.cpp</comment>
            <translation>PNG – for print (*.png)</translation>
        </message>
        <message>
            <source>POČÍTADLO</source>
            <comment>a window</comment>
            <translation>PULSE COUNT</translation>
        </message>
        <message>
            <source>POČÍTADLO:</source>
            <comment>a window</comment>
            <translation>PULSE COUNT:</translation>
        </message>
        <message>
            <source>Počítání ve smyčce se skokem JMP</source>
            <comment>a window</comment>
            <translation>Counting in a loop with JMP</translation>
        </message>
        <message>
            <source>Program %1 nebyl nalezen.</source>
            <comment>kit/view/circuit_window.cpp:566</comment>
            <translation>The program %1 was not found.</translation>
        </message>
        <message>
            <source>Program má otevřeno příliš mnoho souborů.</source>
            <comment>kit/view/circuit_window.cpp:567</comment>
            <translation>The program has too many files open.</translation>
        </message>
        <message>
            <source>Programy (*.hrd)</source>
            <comment>a window</comment>
            <translation>Programs (*.hrd)</translation>
        </message>
        <message>
            <source>Programy a cvičení (*.hrd *.hrx *.txt);;Všechny soubory (*)</source>
            <comment>a window</comment>
            <translation>Programs and exercises (*.hrd *.hrx *.txt);;All files (*)</translation>
        </message>
        <message>
            <source>PŘEDPOVĚĎ</source>
            <comment>a window</comment>
            <translation>PREDICTION</translation>
        </message>
        <message>
            <source>Předpovídat</source>
            <comment>a window</comment>
            <translation>Predict</translation>
        </message>
        <message>
            <source>Předpověď instrukce LDA</source>
            <comment>a window</comment>
            <translation>Predicting LDA</translation>
        </message>
        <message>
            <source>Předpověď součtu %1 + %2</source>
            <comment>a window</comment>
            <translation>Predicting %1 + %2</translation>
        </message>
        <message>
            <source>Při T = %1 Q sleduje D</source>
            <comment>a window</comment>
            <translation>At T = %1 Q follows D</translation>
        </message>
        <message>
            <source>Příklady</source>
            <comment>a window</comment>
            <translation>Examples</translation>
        </message>
        <message>
            <source>Q</source>
            <comment>a window</comment>
            <translation>Q</translation>
        </message>
        <message>
            <source>Q negované</source>
            <comment>a window</comment>
            <translation>not Q</translation>
        </message>
        <message>
            <source>Q se mění jen při sestupné hraně hodin C (z %1 na %2). R = %3 nuluje Q ihned a drží ho v %4.</source>
            <comment>a window</comment>
            <translation>Q changes only on the falling edge of clock C (from %1 to %2). R = %3 clears Q at once and holds it at %4.</translation>
        </message>
        <message>
            <source>Q%1</source>
            <comment>a window</comment>
            <translation>Q%1</translation>
        </message>
        <message>
            <source>R</source>
            <comment>a window</comment>
            <translation>R</translation>
        </message>
        <message>
            <source>R=%1, J=%2, K=%3, Q=%4, nastavení</source>
            <comment>a window</comment>
            <translation>R=%1, J=%2, K=%3, Q=%4, set</translation>
        </message>
        <message>
            <source>R=%1, J=%2, K=%3, Q=%4, nulování</source>
            <comment>a window</comment>
            <translation>R=%1, J=%2, K=%3, Q=%4, reset</translation>
        </message>
        <message>
            <source>R=%1, J=%2, K=%3, Q=Q negované, překlopení</source>
            <comment>a window</comment>
            <translation>R=%1, J=%2, K=%3, Q=not Q, toggle</translation>
        </message>
        <message>
            <source>R=%1, J=%2, K=%3, Q=Q, beze změny</source>
            <comment>a window</comment>
            <translation>R=%1, J=%2, K=%3, Q=Q, no change</translation>
        </message>
        <message>
            <source>R=%1, J=x, K=x, Q=%2, nulování ihned</source>
            <comment>a window</comment>
            <translation>R=%1, J=x, K=x, Q=%2, immediate reset</translation>
        </message>
        <message>
            <source>RAM</source>
            <comment>a window</comment>
            <translation>RAM</translation>
        </message>
        <message>
            <source>RAM %1</source>
            <comment>a window</comment>
            <translation>RAM %1</translation>
        </message>
        <message>
            <source>RAM %1, bit %2</source>
            <comment>a window</comment>
            <translation>RAM %1, bit %2</translation>
        </message>
        <message>
            <source>RAM/R</source>
            <comment>a window</comment>
            <translation>RAM/R</translation>
        </message>
        <message>
            <source>REGISTR</source>
            <comment>a window</comment>
            <translation>REGISTER</translation>
        </message>
        <message>
            <source>Registr A</source>
            <comment>a window</comment>
            <translation>Register A</translation>
        </message>
        <message>
            <source>Registr B</source>
            <comment>a window</comment>
            <translation>Register B</translation>
        </message>
        <message>
            <source>S%1</source>
            <comment>a window</comment>
            <translation>S%1</translation>
        </message>
        <message>
            <source>SBĚRNICE</source>
            <comment>a window</comment>
            <translation>BUS</translation>
        </message>
        <message>
            <source>STOP</source>
            <comment>a window</comment>
            <translation>STOP</translation>
        </message>
        <message>
            <source>SVG (*.svg)</source>
            <comment>a window</comment>
            <translation>SVG (*.svg)</translation>
        </message>
        <message>
            <source>SVG – pro tisk (*.svg)</source>
            <comment>kit/core/picture_file.cpp</comment>
            <translation>SVG – for print (*.svg)</translation>
        </message>
        <message>
            <source>Sem přetáhněte cvičení a řešení, soubory i složky.</source>
            <comment>web/api.cpp:495</comment>
            <translation>Drop an exercise and solutions here, files or folders.</translation>
        </message>
        <message>
            <source>Skok přes data</source>
            <comment>a window</comment>
            <translation>Jumping over data</translation>
        </message>
        <message>
            <source>Sledovat znovu</source>
            <comment>kit/view/circuit_window.cpp:618</comment>
            <translation>Follow Again</translation>
        </message>
        <message>
            <source>Soubor cvičení</source>
            <comment>web/api.cpp:491</comment>
            <translation>Exercise file</translation>
        </message>
        <message>
            <source>Složka s řešeními</source>
            <comment>web/api.cpp:493</comment>
            <translation>Folder of solutions</translation>
        </message>
        <message>
            <source>Soubor „%1“ už existuje. Nahradit ho?</source>
            <comment>kit/view/picture_export.cpp:161</comment>
            <translation>The file “%1” already exists. Replace it?</translation>
        </message>
        <message>
            <source>Součet %1 + %2</source>
            <comment>a window</comment>
            <translation>Adding %1 + %2</translation>
        </message>
        <message>
            <source>Součet tří čísel</source>
            <comment>a window</comment>
            <translation>Adding three numbers</translation>
        </message>
        <message>
            <source>Systém nedovolil spustit další program.</source>
            <comment>kit/view/circuit_window.cpp:568</comment>
            <translation>The system did not allow another program to start.</translation>
        </message>
        <message>
            <source>SČÍTAČKA</source>
            <comment>a window</comment>
            <translation>ADDER</translation>
        </message>
        <message>
            <source>T</source>
            <comment>a window</comment>
            <translation>T</translation>
        </message>
        <message>
            <source>T=%1, D=%2, Q=%3, zápis %4</source>
            <comment>a window</comment>
            <translation>T=%1, D=%2, Q=%3, write %4</translation>
        </message>
        <message>
            <source>T=%1, D=x, Q=Q, beze změny</source>
            <comment>a window</comment>
            <translation>T=%1, D=x, Q=Q, no change</translation>
        </message>
        <message>
            <source>Takt</source>
            <comment>a window</comment>
            <translation>Step</translation>
        </message>
        <message>
            <source>TŘÍSTAVOVÝ OBVOD</source>
            <comment>a window</comment>
            <translation>THREE-STATE CIRCUIT</translation>
        </message>
        <message>
            <source>Uložit</source>
            <comment>kit/view/circuit_window.cpp:674</comment>
            <translation>Save</translation>
        </message>
        <message>
            <source>Uložit obrázek</source>
            <comment>kit/view/picture_export.cpp:144</comment>
            <translation>Save Picture</translation>
        </message>
        <message>
            <source>Uložit obrázek…</source>
            <comment>a window</comment>
            <translation>Save Picture…</translation>
        </message>
        <message>
            <source>Uložit změny v programu?</source>
            <comment>kit/view/circuit_window.cpp:670</comment>
            <translation>Save the changes to the program?</translation>
        </message>
        <message>
            <source>Uložit…</source>
            <comment>a window</comment>
            <translation>Save…</translation>
        </message>
        <message>
            <source>Upravit mikroprogram</source>
            <comment>a window</comment>
            <translation>Edit microprogram</translation>
        </message>
        <message>
            <source>VSTUP ZE SBĚRNICE</source>
            <comment>a window</comment>
            <translation>INPUT FROM BUS</translation>
        </message>
        <message>
            <source>Vlastní instrukce</source>
            <comment>a window</comment>
            <translation>An instruction of your own</translation>
        </message>
        <message>
            <source>VÝSTUP DO SČÍTAČKY</source>
            <comment>a window</comment>
            <translation>OUTPUT TO ADDER</translation>
        </message>
        <message>
            <source>VÝSTUP NA SBĚRNICI</source>
            <comment>a window</comment>
            <translation>OUTPUT TO BUS</translation>
        </message>
        <message>
            <source>Výchozí mikroprogram</source>
            <comment>a window</comment>
            <translation>Standard microprogram</translation>
        </message>
        <message>
            <source>Y</source>
            <comment>a window</comment>
            <translation>Y</translation>
        </message>
        <message>
            <source>Z</source>
            <comment>a window</comment>
            <translation>Z</translation>
        </message>
        <message>
            <source>Zahodit</source>
            <comment>kit/view/circuit_window.cpp:675</comment>
            <translation>Discard</translation>
        </message>
        <message>
            <source>Zarážka na adrese %1</source>
            <comment>a window</comment>
            <translation>Breakpoint at address %1</translation>
        </message>
        <message>
            <source>Zavřít</source>
            <comment>web/api.cpp:490</comment>
            <translation>Close</translation>
        </message>
        <message>
            <source>Zkontrolovat</source>
            <comment>a window</comment>
            <translation>Check</translation>
        </message>
        <message>
            <source>Zkoušet</source>
            <comment>a window</comment>
            <translation>Quiz</translation>
        </message>
        <message>
            <source>Zpět</source>
            <comment>a window</comment>
            <translation>Back</translation>
        </message>
        <message>
            <source>Zrušit</source>
            <comment>kit/view/circuit_window.cpp:676</comment>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Zvětšení</source>
            <comment>web/api.cpp:498</comment>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>ZÁPIS DO REGISTRU</source>
            <comment>a window</comment>
            <translation>WRITE TO REGISTER</translation>
        </message>
        <message>
            <source>a</source>
            <comment>a window</comment>
            <translation>a</translation>
        </message>
        <message>
            <source>adresa %1 mimo rozsah %2-%3</source>
            <comment>computer/model/exercise.cpp:69</comment>
            <translation>address %1 out of range %2-%3</translation>
        </message>
        <message>
            <source>b</source>
            <comment>a window</comment>
            <translation>b</translation>
        </message>
        <message>
            <source>beze změny</source>
            <comment>a window</comment>
            <translation>no change</translation>
        </message>
        <message>
            <source>bit %1</source>
            <comment>a window</comment>
            <translation>bit %1</translation>
        </message>
        <message>
            <source>běh</source>
            <comment>app/check_command.cpp:214</comment>
            <translation>run</translation>
        </message>
        <message>
            <source>běh zastaven, další krok by nic nezměnil</source>
            <comment>a window</comment>
            <translation>run stopped, the next step would change nothing</translation>
        </message>
        <message>
            <source>c</source>
            <comment>a window</comment>
            <translation>c</translation>
        </message>
        <message>
            <source>cesta vede přes něco, co není složka</source>
            <comment>computer/model/disk.cpp:29</comment>
            <translation>Not a directory</translation>
        </message>
        <message>
            <source>charakteristická tabulka</source>
            <comment>a window</comment>
            <translation>characteristic table</translation>
        </message>
        <message>
            <source>charakteristická tabulka (Q po sestupné hraně C)</source>
            <comment>a window</comment>
            <translation>characteristic table (Q after the falling edge of C)</translation>
        </message>
        <message>
            <source>chyba vstupu/výstupu</source>
            <comment>computer/model/disk.cpp:31</comment>
            <translation>Input/output error</translation>
        </message>
        <message>
            <source>chybná adresa %1</source>
            <comment>computer/model/exercise.cpp:64</comment>
            <translation>bad address %1</translation>
        </message>
        <message>
            <source>chybné nastavení %1</source>
            <comment>computer/model/exercise.cpp:108</comment>
            <translation>bad setting %1</translation>
        </message>
        <message>
            <source>chybné návěští %1</source>
            <comment>computer/model/program_file.cpp:122</comment>
            <translation>bad label %1</translation>
        </message>
        <message>
            <source>chybné číslo %1</source>
            <comment>computer/model/exercise.cpp:98</comment>
            <translation>bad number %1</translation>
        </message>
        <message>
            <source>chybný cíl %1</source>
            <comment>computer/model/exercise.cpp:108</comment>
            <translation>bad goal %1</translation>
        </message>
        <message>
            <source>chybný jazyk %1</source>
            <comment>computer/model/exercise.cpp:80</comment>
            <translation>bad language %1</translation>
        </message>
        <message>
            <source>chybný krok %1</source>
            <comment>computer/model/exercise.cpp:64</comment>
            <translation>bad step %1</translation>
        </message>
        <message>
            <source>chybný operand %1</source>
            <comment>computer/model/program_file.cpp:151</comment>
            <translation>bad operand %1</translation>
        </message>
        <message>
            <source>chybný rozsah %1</source>
            <comment>computer/model/exercise.cpp:71</comment>
            <translation>bad range %1</translation>
        </message>
        <message>
            <source>chybný řádek %1</source>
            <comment>computer/model/microprogram.cpp:156</comment>
            <translation>bad row %1</translation>
        </message>
        <message>
            <source>chybně, je %1</source>
            <comment>a window</comment>
            <translation>wrong, it is %1</translation>
        </message>
        <message>
            <source>cíl %1 mimo rozsah 0-15</source>
            <comment>computer/model/exercise.cpp:130</comment>
            <translation>goal %1 out of range 0-15</translation>
        </message>
        <message>
            <source>cíl %1 odporuje %2</source>
            <comment>computer/model/exercise.cpp:143</comment>
            <translation>goal %1 contradicts %2</translation>
        </message>
        <message>
            <source>d</source>
            <comment>a window</comment>
            <translation>d</translation>
        </message>
        <message>
            <source>data</source>
            <comment>a window</comment>
            <translation>data</translation>
        </message>
        <message>
            <source>dekodér %1 na %2</source>
            <comment>a window</comment>
            <translation>%1-to-%2 decoder</translation>
        </message>
        <message>
            <source>dekodér %1/%2</source>
            <comment>a window</comment>
            <translation>%1/%2 decoder</translation>
        </message>
        <message>
            <source>dekodér adresy RAM</source>
            <comment>a window</comment>
            <translation>RAM address decoder</translation>
        </message>
        <message>
            <source>dekodér určení</source>
            <comment>a window</comment>
            <translation>destination decoder</translation>
        </message>
        <message>
            <source>dekodér zdroje</source>
            <comment>a window</comment>
            <translation>source decoder</translation>
        </message>
        <message>
            <source>dekodér řádků paměti</source>
            <comment>a window</comment>
            <translation>memory row decoder</translation>
        </message>
        <message>
            <source>dobře</source>
            <comment>a window</comment>
            <translation>right</translation>
        </message>
        <message>
            <source>dva zdroje v jednom řádku: %1, %2</source>
            <comment>computer/model/microprogram.cpp:121</comment>
            <translation>two sources in one row: %1, %2</translation>
        </message>
        <message>
            <source>dvoubitová sčítačka</source>
            <comment>a window</comment>
            <translation>two-bit adder</translation>
        </message>
        <message>
            <source>dvoustupňový (master-slave), z hradel NAND</source>
            <comment>a window</comment>
            <translation>two-stage (master-slave), made of NAND gates</translation>
        </message>
        <message>
            <source>dvouvstupové hradlo NAND</source>
            <comment>a window</comment>
            <translation>two-input NAND gate</translation>
        </message>
        <message>
            <source>dvě určení v jednom řádku: %1, %2</source>
            <comment>computer/model/microprogram.cpp:122</comment>
            <translation>two destinations in one row: %1, %2</translation>
        </message>
        <message>
            <source>funkční tabulka</source>
            <comment>a window</comment>
            <translation>function table</translation>
        </message>
        <message>
            <source>hodiny</source>
            <comment>a window</comment>
            <translation>clock</translation>
        </message>
        <message>
            <source>hodiny stojí</source>
            <comment>a window</comment>
            <translation>clock stopped</translation>
        </message>
        <message>
            <source>hodnocení: A/W</source>
            <comment>a window</comment>
            <translation>mark: A/W</translation>
        </message>
        <message>
            <source>hodnocení: B/W</source>
            <comment>a window</comment>
            <translation>mark: B/W</translation>
        </message>
        <message>
            <source>hodnocení: IR/W</source>
            <comment>a window</comment>
            <translation>mark: IR/W</translation>
        </message>
        <message>
            <source>hodnocení: PC/I</source>
            <comment>a window</comment>
            <translation>mark: PC/I</translation>
        </message>
        <message>
            <source>hodnocení: PC/W</source>
            <comment>a window</comment>
            <translation>mark: PC/W</translation>
        </message>
        <message>
            <source>hodnocení: sběrnice</source>
            <comment>a window</comment>
            <translation>mark: bus</translation>
        </message>
        <message>
            <source>hradla zápisu</source>
            <comment>a window</comment>
            <translation>write gates</translation>
        </message>
        <message>
            <source>hradla: stránka otevírá jen okna</source>
            <comment>web/api.cpp:535</comment>
            <translation>hradla: the page opens windows only</translation>
        </message>
        <message>
            <source>hradlo %1</source>
            <comment>a window</comment>
            <translation>gate %1</translation>
        </message>
        <message>
            <source>hradlo NAND</source>
            <comment>a window</comment>
            <translation>NAND gate</translation>
        </message>
        <message>
            <source>in</source>
            <comment>a window</comment>
            <translation>in</translation>
        </message>
        <message>
            <source>invertor %1</source>
            <comment>a window</comment>
            <translation>inverter %1</translation>
        </message>
        <message>
            <source>je to složka</source>
            <comment>computer/model/disk.cpp:28</comment>
            <translation>Is a directory</translation>
        </message>
        <message>
            <source>klopný obvod D</source>
            <comment>a window</comment>
            <translation>D flip-flop</translation>
        </message>
        <message>
            <source>klopný obvod JK</source>
            <comment>a window</comment>
            <translation>JK flip-flop</translation>
        </message>
        <message>
            <source>klopný obvod a</source>
            <comment>a window</comment>
            <translation>flip-flop a</translation>
        </message>
        <message>
            <source>klopný obvod b</source>
            <comment>a window</comment>
            <translation>flip-flop b</translation>
        </message>
        <message>
            <source>klopný obvod c</source>
            <comment>a window</comment>
            <translation>flip-flop c</translation>
        </message>
        <message>
            <source>klopný obvod d</source>
            <comment>a window</comment>
            <translation>flip-flop d</translation>
        </message>
        <message>
            <source>krok</source>
            <comment>a window</comment>
            <translation>step</translation>
        </message>
        <message>
            <source>krok %1 mimo rozsah %2-%3</source>
            <comment>computer/model/exercise.cpp:68</comment>
            <translation>step %1 out of range %2-%3</translation>
        </message>
        <message>
            <source>krok %1: %2</source>
            <comment>a window</comment>
            <translation>step %1: %2</translation>
        </message>
        <message>
            <source>kroky</source>
            <comment>a window</comment>
            <translation>steps</translation>
        </message>
        <message>
            <source>kroky:</source>
            <comment>a window</comment>
            <translation>steps:</translation>
        </message>
        <message>
            <source>log. %1</source>
            <comment>a window</comment>
            <translation>logic %1</translation>
        </message>
        <message>
            <source>max</source>
            <comment>a window</comment>
            <translation>max</translation>
        </message>
        <message>
            <source>mikroprogram: řádek %1</source>
            <comment>a window</comment>
            <translation>microprogram: row %1</translation>
        </message>
        <message>
            <source>mikroprogram: řádek %1, PC/I</source>
            <comment>a window</comment>
            <translation>microprogram: row %1, PC/I</translation>
        </message>
        <message>
            <source>mikroprogram: řádek %1, STOP</source>
            <comment>a window</comment>
            <translation>microprogram: row %1, STOP</translation>
        </message>
        <message>
            <source>mikroprogram: řádek %1, určení %2</source>
            <comment>a window</comment>
            <translation>microprogram: row %1, destination %2</translation>
        </message>
        <message>
            <source>mikroprogram: řádek %1, zdroj %2</source>
            <comment>a window</comment>
            <translation>microprogram: row %1, source %2</translation>
        </message>
        <message>
            <source>má být %1</source>
            <comment>a window</comment>
            <translation>should be %1</translation>
        </message>
        <message>
            <source>má být Z</source>
            <comment>a window</comment>
            <translation>should be Z</translation>
        </message>
        <message>
            <source>na disku není místo</source>
            <comment>computer/model/disk.cpp:25</comment>
            <translation>No space left on device</translation>
        </message>
        <message>
            <source>nastavení</source>
            <comment>a window</comment>
            <translation>set</translation>
        </message>
        <message>
            <source>nastavení %1 mimo rozsah 0-15</source>
            <comment>computer/model/exercise.cpp:130</comment>
            <translation>setting %1 out of range 0-15</translation>
        </message>
        <message>
            <source>nastavení %1 odporuje %2</source>
            <comment>computer/model/exercise.cpp:143</comment>
            <translation>setting %1 contradicts %2</translation>
        </message>
        <message>
            <source>není zadáno cvičení ani řešení</source>
            <comment>app/check_command.cpp:282</comment>
            <translation>no exercise and no solution named</translation>
        </message>
        <message>
            <source>není zadáno žádné řešení</source>
            <comment>app/check_command.cpp:283</comment>
            <translation>no solution named</translation>
        </message>
        <message>
            <source>neprovedla se instrukce %1</source>
            <comment>computer/model/check.cpp:35</comment>
            <translation>%1 was never executed</translation>
        </message>
        <message>
            <source>nesplněno: %1</source>
            <comment>computer/model/check.cpp:50</comment>
            <translation>failed: %1</translation>
        </message>
        <message>
            <source>nesplněny také případy %1</source>
            <comment>a window</comment>
            <translation>also failed: cases %1</translation>
        </message>
        <message>
            <source>nevede</source>
            <comment>a window</comment>
            <translation>off</translation>
        </message>
        <message>
            <source>neviditelný znak %1</source>
            <comment>computer/model/program_file.cpp:101</comment>
            <translation>invisible character %1</translation>
        </message>
        <message>
            <source>neviditelný znak %1 v %2</source>
            <comment>computer/model/program_file.cpp:101</comment>
            <translation>invisible character %1 in %2</translation>
        </message>
        <message>
            <source>nezastavil do %1 kroku</source>
            <comment>computer/model/check.cpp:12</comment>
            <translation>did not stop within %1 step</translation>
        </message>
        <message>
            <source>nezastavil do %1 kroků</source>
            <comment>computer/model/check.cpp:12</comment>
            <translation>did not stop within %1 steps</translation>
        </message>
        <message>
            <source>neznámá direktiva %1</source>
            <comment>computer/model/exercise.cpp:240</comment>
            <translation>unknown directive %1</translation>
        </message>
        <message>
            <source>neznámá instrukce %1</source>
            <comment>computer/model/exercise.cpp:202</comment>
            <translation>unknown instruction %1</translation>
        </message>
        <message>
            <source>neznámé návěští %1</source>
            <comment>computer/model/program_file.cpp:160</comment>
            <translation>unknown label %1</translation>
        </message>
        <message>
            <source>neznámý signál %1</source>
            <comment>computer/model/microprogram.cpp:105</comment>
            <translation>unknown signal %1</translation>
        </message>
        <message>
            <source>nečekané %1 za %2</source>
            <comment>computer/model/exercise.cpp:96</comment>
            <translation>unexpected %1 after %2</translation>
        </message>
        <message>
            <source>nečekané %1 za číslem</source>
            <comment>computer/model/program_file.cpp:134</comment>
            <translation>unexpected %1 after a number</translation>
        </message>
        <message>
            <source>nic</source>
            <comment>computer/computer_window.cpp:665</comment>
            <translation>nothing</translation>
        </message>
        <message>
            <source>nulování</source>
            <comment>a window</comment>
            <translation>reset</translation>
        </message>
        <message>
            <source>nulování ihned</source>
            <comment>a window</comment>
            <translation>immediate reset</translation>
        </message>
        <message>
            <source>návěští %1 je definováno dvakrát</source>
            <comment>computer/model/program_file.cpp:123</comment>
            <translation>label %1 defined twice</translation>
        </message>
        <message>
            <source>návěští %1 na adrese 16, mimo rozsah 0-15</source>
            <comment>computer/model/program_file.cpp:162</comment>
            <translation>label %1 at address 16, out of range 0-15</translation>
        </message>
        <message>
            <source>název souboru je příliš dlouhý</source>
            <comment>computer/model/disk.cpp:24</comment>
            <translation>File name too long</translation>
        </message>
        <message>
            <source>odpojeno (Z)</source>
            <comment>a window</comment>
            <translation>disconnected (Z)</translation>
        </message>
        <message>
            <source>operand %1 mimo rozsah 0-15</source>
            <comment>computer/model/program_file.cpp:150</comment>
            <translation>operand %1 out of range 0-15</translation>
        </message>
        <message>
            <source>paměť</source>
            <comment>a window</comment>
            <translation>memory</translation>
        </message>
        <message>
            <source>paměťová buňka registru, z hradel NAND</source>
            <comment>a window</comment>
            <translation>storage cell of a register, made of NAND gates</translation>
        </message>
        <message>
            <source>plný kanál tranzistoru: vede, přerušený: nevede</source>
            <comment>a window</comment>
            <translation>channel solid: on (conducts), broken: off</translation>
        </message>
        <message>
            <source>po %1 krocích běží dál, víc kroků úloha nedovolí</source>
            <comment>computer/model/check.cpp:63</comment>
            <translation>still running after %1 steps, the exercise allows no more</translation>
        </message>
        <message>
            <source>po %1 krocích stojí, další krok nic nezmění</source>
            <comment>computer/model/check.cpp:60</comment>
            <translation>stands still after %1 steps, the next step would change nothing</translation>
        </message>
        <message>
            <source>po %1 kroku běží dál, víc kroků úloha nedovolí</source>
            <comment>computer/model/check.cpp:62</comment>
            <translation>still running after %1 step, the exercise allows no more</translation>
        </message>
        <message>
            <source>po %1 kroku stojí, další krok nic nezmění</source>
            <comment>computer/model/check.cpp:59</comment>
            <translation>stands still after %1 step, the next step would change nothing</translation>
        </message>
        <message>
            <source>pomaleji</source>
            <comment>a window</comment>
            <translation>slower</translation>
        </message>
        <message>
            <source>pravdivostní tabulka</source>
            <comment>a window</comment>
            <translation>truth table</translation>
        </message>
        <message>
            <source>program čtyřbitového počítače: jedno slovo na řádek, za ';' jeho adresa</source>
            <comment>computer/model/program_file.cpp:233</comment>
            <translation>four-bit computer program: one word per line, its address after ';'</translation>
        </message>
        <message>
            <source>prázdný</source>
            <comment>computer/computer_window.cpp:358</comment>
            <translation>empty</translation>
        </message>
        <message>
            <source>předpovědi</source>
            <comment>a window</comment>
            <translation>predictions</translation>
        </message>
        <message>
            <source>předpovězte krok %1 a stiskněte Takt</source>
            <comment>a window</comment>
            <translation>predict step %1 and press Step</translation>
        </message>
        <message>
            <source>předpověď: A/W</source>
            <comment>a window</comment>
            <translation>prediction: A/W</translation>
        </message>
        <message>
            <source>předpověď: B/W</source>
            <comment>a window</comment>
            <translation>prediction: B/W</translation>
        </message>
        <message>
            <source>předpověď: IR/W</source>
            <comment>a window</comment>
            <translation>prediction: IR/W</translation>
        </message>
        <message>
            <source>předpověď: PC/I</source>
            <comment>a window</comment>
            <translation>prediction: PC/I</translation>
        </message>
        <message>
            <source>předpověď: PC/W</source>
            <comment>a window</comment>
            <translation>prediction: PC/W</translation>
        </message>
        <message>
            <source>předpověď: sběrnice odpojena</source>
            <comment>a window</comment>
            <translation>prediction: bus disconnected</translation>
        </message>
        <message>
            <source>předpověď: sběrnice, bit %1</source>
            <comment>a window</comment>
            <translation>prediction: bus, bit %1</translation>
        </message>
        <message>
            <source>překlopení</source>
            <comment>a window</comment>
            <translation>toggle</translation>
        </message>
        <message>
            <source>překročena kvóta disku</source>
            <comment>computer/model/disk.cpp:26</comment>
            <translation>Disk quota exceeded</translation>
        </message>
        <message>
            <source>přenos</source>
            <comment>a window</comment>
            <translation>carry</translation>
        </message>
        <message>
            <source>přenos %1</source>
            <comment>a window</comment>
            <translation>carry %1</translation>
        </message>
        <message>
            <source>při T = %1 si obvod Q pamatuje.</source>
            <comment>a window</comment>
            <translation>at T = %1 the circuit holds Q.</translation>
        </message>
        <message>
            <source>příliš mnoho symbolických odkazů</source>
            <comment>computer/model/disk.cpp:30</comment>
            <translation>Too many levels of symbolic links</translation>
        </message>
        <message>
            <source>případ %1</source>
            <comment>app/check_command.cpp:214</comment>
            <translation>case %1</translation>
        </message>
        <message>
            <source>případ %1 (%2)</source>
            <comment>computer/model/check.cpp:109</comment>
            <translation>case %1 (%2)</translation>
        </message>
        <message>
            <source>přístup odepřen</source>
            <comment>computer/model/disk.cpp:22</comment>
            <translation>Permission denied</translation>
        </message>
        <message>
            <source>registr A</source>
            <comment>a window</comment>
            <translation>register A</translation>
        </message>
        <message>
            <source>registr B</source>
            <comment>a window</comment>
            <translation>register B</translation>
        </message>
        <message>
            <source>registr IR</source>
            <comment>a window</comment>
            <translation>register IR</translation>
        </message>
        <message>
            <source>registr PC</source>
            <comment>a window</comment>
            <translation>register PC</translation>
        </message>
        <message>
            <source>rychleji</source>
            <comment>a window</comment>
            <translation>faster</translation>
        </message>
        <message>
            <source>rychlost</source>
            <comment>a window</comment>
            <translation>speed</translation>
        </message>
        <message>
            <source>sběr.</source>
            <comment>a window</comment>
            <translation>bus</translation>
        </message>
        <message>
            <source>sběrnice</source>
            <comment>a window</comment>
            <translation>bus</translation>
        </message>
        <message>
            <source>sběrnice %1</source>
            <comment>a window</comment>
            <translation>bus %1</translation>
        </message>
        <message>
            <source>signály</source>
            <comment>app/check_command.cpp:239</comment>
            <translation>signals</translation>
        </message>
        <message>
            <source>slovo %1 z A</source>
            <comment>a window</comment>
            <translation>word %1 from A</translation>
        </message>
        <message>
            <source>slovo %1 z adresy %2</source>
            <comment>a window</comment>
            <translation>word %1 from address %2</translation>
        </message>
        <message>
            <source>soubor</source>
            <comment>app/check_command.cpp:212</comment>
            <translation>file</translation>
        </message>
        <message>
            <source>soubor je příliš velký</source>
            <comment>computer/model/disk.cpp:23</comment>
            <translation>File too large</translation>
        </message>
        <message>
            <source>soubor nebo složka neexistuje</source>
            <comment>computer/model/disk.cpp:20</comment>
            <translation>No such file or directory</translation>
        </message>
        <message>
            <source>součet</source>
            <comment>a window</comment>
            <translation>sum</translation>
        </message>
        <message>
            <source>součet %1 + %2 = %3</source>
            <comment>a window</comment>
            <translation>sum %1 + %2 = %3</translation>
        </message>
        <message>
            <source>splněno</source>
            <comment>computer/model/check.h:34</comment>
            <translation>passed</translation>
        </message>
        <message>
            <source>splněné případy</source>
            <comment>app/check_command.cpp:212</comment>
            <translation>cases passed</translation>
        </message>
        <message>
            <source>správně</source>
            <comment>a window</comment>
            <translation>right</translation>
        </message>
        <message>
            <source>správně %1 z %2</source>
            <comment>a window</comment>
            <translation>%1 of %2 right</translation>
        </message>
        <message>
            <source>systém souborů je jen pro čtení</source>
            <comment>computer/model/disk.cpp:27</comment>
            <translation>Read-only file system</translation>
        </message>
        <message>
            <source>sčítačka</source>
            <comment>a window</comment>
            <translation>adder</translation>
        </message>
        <message>
            <source>tranzistor N</source>
            <comment>a window</comment>
            <translation>transistor N</translation>
        </message>
        <message>
            <source>tranzistor N%1</source>
            <comment>a window</comment>
            <translation>transistor N%1</translation>
        </message>
        <message>
            <source>tranzistor P</source>
            <comment>a window</comment>
            <translation>transistor P</translation>
        </message>
        <message>
            <source>tranzistor P vede při %1 na hradle, N při %2</source>
            <comment>a window</comment>
            <translation>P transistor on at gate %1, N at %2</translation>
        </message>
        <message>
            <source>tranzistor P%1</source>
            <comment>a window</comment>
            <translation>transistor P%1</translation>
        </message>
        <message>
            <source>třístavový obvod</source>
            <comment>a window</comment>
            <translation>three-state circuit</translation>
        </message>
        <message>
            <source>třívstupové hradlo AND</source>
            <comment>a window</comment>
            <translation>three-input AND gate</translation>
        </message>
        <message>
            <source>třívstupové hradlo NAND</source>
            <comment>a window</comment>
            <translation>three-input NAND gate</translation>
        </message>
        <message>
            <source>třívstupé hradlo AND</source>
            <comment>a window</comment>
            <translation>three-input AND gate</translation>
        </message>
        <message>
            <source>uvízl po %1 krocích</source>
            <comment>a window</comment>
            <translation>stuck after %1 steps</translation>
        </message>
        <message>
            <source>uvízl po %1 kroku</source>
            <comment>a window</comment>
            <translation>stuck after %1 step</translation>
        </message>
        <message>
            <source>ve složce není žádný soubor .hrd</source>
            <comment>app/check_command.cpp:298</comment>
            <translation>no .hrd file in the folder</translation>
        </message>
        <message>
            <source>vede</source>
            <comment>a window</comment>
            <translation>on</translation>
        </message>
        <message>
            <source>verdikt</source>
            <comment>app/check_command.cpp:212</comment>
            <translation>verdict</translation>
        </message>
        <message>
            <source>vstup %1</source>
            <comment>a window</comment>
            <translation>input %1</translation>
        </message>
        <message>
            <source>vstup %1 (LSB)</source>
            <comment>a window</comment>
            <translation>input %1 (LSB)</translation>
        </message>
        <message>
            <source>vstup ze sběrnice</source>
            <comment>a window</comment>
            <translation>input from the bus</translation>
        </message>
        <message>
            <source>výsledek</source>
            <comment>a window</comment>
            <translation>result</translation>
        </message>
        <message>
            <source>výsledky nelze zapsat: %1</source>
            <comment>app/check_command.cpp:323</comment>
            <translation>the results cannot be written: %1</translation>
        </message>
        <message>
            <source>výstup</source>
            <comment>a window</comment>
            <translation>output</translation>
        </message>
        <message>
            <source>výstup %1</source>
            <comment>a window</comment>
            <translation>output %1</translation>
        </message>
        <message>
            <source>výstup do sčítačky</source>
            <comment>a window</comment>
            <translation>output to the adder</translation>
        </message>
        <message>
            <source>výstup na sběrnici</source>
            <comment>a window</comment>
            <translation>output onto the bus</translation>
        </message>
        <message>
            <source>výstupní stupeň s tranzistory</source>
            <comment>a window</comment>
            <translation>output stage with transistors</translation>
        </message>
        <message>
            <source>x</source>
            <comment>a window</comment>
            <translation>x</translation>
        </message>
        <message>
            <source>zamčeno</source>
            <comment>a window</comment>
            <translation>locked</translation>
        </message>
        <message>
            <source>zamčená adresa %1 změněna</source>
            <comment>computer/model/check.cpp:43</comment>
            <translation>locked address %1 changed</translation>
        </message>
        <message>
            <source>zamčený řádek mikroprogramu %1 změněn</source>
            <comment>computer/model/check.cpp:128</comment>
            <translation>locked microprogram row %1 changed</translation>
        </message>
        <message>
            <source>zapojení CMOS</source>
            <comment>a window</comment>
            <translation>CMOS circuit</translation>
        </message>
        <message>
            <source>zastavil po %1 krocích</source>
            <comment>computer/model/check.cpp:57</comment>
            <translation>stopped after %1 steps</translation>
        </message>
        <message>
            <source>zastavil po %1 kroku</source>
            <comment>computer/model/check.cpp:57</comment>
            <translation>stopped after %1 step</translation>
        </message>
        <message>
            <source>zkoušení</source>
            <comment>a window</comment>
            <translation>quiz</translation>
        </message>
        <message>
            <source>změna</source>
            <comment>app/check_command.cpp:240</comment>
            <translation>change</translation>
        </message>
        <message>
            <source>změněn</source>
            <comment>a window</comment>
            <translation>changed</translation>
        </message>
        <message>
            <source>změněno</source>
            <comment>a window</comment>
            <translation>changed</translation>
        </message>
        <message>
            <source>značka (jeden díl bloku registru A)</source>
            <comment>a window</comment>
            <translation>symbol (one section of the register A block)</translation>
        </message>
        <message>
            <source>značka hradla</source>
            <comment>a window</comment>
            <translation>gate symbol</translation>
        </message>
        <message>
            <source>zápis</source>
            <comment>a window</comment>
            <translation>write</translation>
        </message>
        <message>
            <source>zápis %1</source>
            <comment>a window</comment>
            <translation>write %1</translation>
        </message>
        <message>
            <source>zápis do registru</source>
            <comment>a window</comment>
            <translation>write into the register</translation>
        </message>
        <message>
            <source>úkol</source>
            <comment>a window</comment>
            <translation>task</translation>
        </message>
        <message>
            <source>úkol níž</source>
            <comment>a window</comment>
            <translation>task down</translation>
        </message>
        <message>
            <source>úkol výš</source>
            <comment>a window</comment>
            <translation>task up</translation>
        </message>
        <message>
            <source>úkol: %1</source>
            <comment>a window</comment>
            <translation>task: %1</translation>
        </message>
        <message>
            <source>ČTENÍ</source>
            <comment>a window</comment>
            <translation>READ</translation>
        </message>
        <message>
            <source>ČTENÍ Z REGISTRU</source>
            <comment>a window</comment>
            <translation>READ FROM REGISTER</translation>
        </message>
        <message>
            <source>ČTENÍ=%1, D=%2, Y=%3</source>
            <comment>a window</comment>
            <translation>READ=%1, D=%2, Y=%3</translation>
        </message>
        <message>
            <source>ČTENÍ=%1, D=%2, Y=Z</source>
            <comment>a window</comment>
            <translation>READ=%1, D=%2, Y=Z</translation>
        </message>
        <message>
            <source>Čítač</source>
            <comment>a window</comment>
            <translation>Counter</translation>
        </message>
        <message>
            <source>časový diagram</source>
            <comment>a window</comment>
            <translation>timing diagram</translation>
        </message>
        <message>
            <source>čeština</source>
            <translation>English</translation>
        </message>
        <message>
            <source>čte se při %1</source>
            <comment>a window</comment>
            <translation>reads at %1</translation>
        </message>
        <message>
            <source>čtení z registru</source>
            <comment>a window</comment>
            <translation>read from the register</translation>
        </message>
        <message>
            <source>čtyřbitová sčítačka</source>
            <comment>a window</comment>
            <translation>four-bit adder</translation>
        </message>
        <message>
            <source>čtyřbitový počítač</source>
            <comment>a window</comment>
            <translation>four-bit computer</translation>
        </message>
        <message>
            <source>čtyřvstupové hradlo AND</source>
            <comment>a window</comment>
            <translation>four-input AND gate</translation>
        </message>
        <message>
            <source>čtyřvstupé hradlo AND</source>
            <comment>a window</comment>
            <translation>four-input AND gate</translation>
        </message>
        <message>
            <source>číslo %1 mimo rozsah 0-15</source>
            <comment>computer/model/program_file.cpp:133</comment>
            <translation>number %1 out of range 0-15</translation>
        </message>
        <message>
            <source>čítač</source>
            <comment>a window</comment>
            <translation>counter</translation>
        </message>
        <message>
            <source>ŘADIČ</source>
            <comment>a window</comment>
            <translation>CONTROL UNIT</translation>
        </message>
        <message>
            <source>Řešení</source>
            <comment>web/api.cpp:492</comment>
            <translation>Solutions</translation>
        </message>
        <message>
            <source>řadič</source>
            <comment>a window</comment>
            <translation>control unit</translation>
        </message>
        <message>
            <source>řádek</source>
            <comment>a window</comment>
            <translation>row</translation>
        </message>
        <message>
            <source>řádek %1</source>
            <comment>a window</comment>
            <translation>row %1</translation>
        </message>
        <message>
            <source>řádek %1 mimo rozsah 0-15</source>
            <comment>computer/model/exercise.cpp:68</comment>
            <translation>row %1 out of range 0-15</translation>
        </message>
        <message>
            <source>řádek %1 zadán dvakrát</source>
            <comment>computer/model/microprogram.cpp:159</comment>
            <translation>row %1 given twice</translation>
        </message>
        <message>
            <source>řádek tabulky</source>
            <comment>a window</comment>
            <translation>table row</translation>
        </message>
        <message>
            <source>−</source>
            <comment>a window</comment>
            <translation>−</translation>
        </message>
        <message>
            <source>≥%1</source>
            <comment>a window</comment>
            <translation>≥%1</translation>
        </message>
        <message>
            <source>▲</source>
            <comment>a window</comment>
            <translation>▲</translation>
        </message>
        <message>
            <source>▼</source>
            <comment>a window</comment>
            <translation>▼</translation>
        </message>
    </context>
</TS>
