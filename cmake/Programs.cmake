# Every program of the suite, declared once. All other lists are made from this one: the
# registry the one `hradla` binary dispatches on (its links in the private program folder,
# `hradla --list`, each program's --help), the desktop actions, the test tables that walk
# every window, the start-up benchmark and ./run's check of a program name.
#
# To add a program: give its window a library in its subsystem's folder (a
# kit::CircuitLogic with its layout), then add one hradla_program() below. The first
# entry is what `hradla` and the menu entry open; the order is the order of --list and of
# the desktop actions, from the top of the suite down.
#
#   hradla_program(NAME
#     LIBRARY  the window library to link
#     HEADER   the header that declares the window
#     FACTORY  a C++ expression that makes the window's logic
#     SHOWS    what a picture that opens it is called (short Czech, lower case)
#     SHOWS_EN the same in English (the desktop action's name)
#     CS, EN   one line each: what the window shows, in Czech and in English
#     and, for a program whose window comes in variants:
#     OPTION   the option that picks one ("--inputs")
#     VALUES   the values it takes, the first the one FACTORY makes ("2 3")
#     OPTION_HELP  what it picks, for --help and the manual ("the gate of 2 ... inputs")
#     OPTION_HELP_CS  the same in Czech, for the Czech manual
#     VARIANT  a C++ expression that makes the logic of variant `value`)

hradla_program(nibblecpu
  LIBRARY computer_window
  HEADER computer/computer_window.h
  FACTORY "std::make_unique<computer::ComputerWindow>()"
  SHOWS "čtyřbitový počítač"
  SHOWS_EN "four-bit computer"
  CS "čtyřbitový počítač: program běží krok za krokem řadičem, registry, sčítačkou, pamětí a sběrnicí"
  EN "four-bit computer: a program running step by step through the control unit, registers, adder, RAM and bus")

hradla_program(ctrlmatrix
  LIBRARY control_windows
  HEADER control/control_matrix_window.h
  FACTORY "std::make_unique<control::ControlMatrixWindow>()"
  SHOWS "řadič"
  SHOWS_EN "control unit"
  CS "řadič: mikroprogramová matice, která z adresy řádku dělá řídicí signály počítače"
  EN "control unit: the microprogram matrix that turns a row address into control signals")

hradla_program(rowsel
  LIBRARY decoders_windows
  HEADER decoders/rowsel_window.h
  FACTORY "std::make_unique<decoders::RowselWindow>()"
  SHOWS "dekodér řádků paměti"
  SHOWS_EN "memory row decoder"
  CS "dekodér řádků paměti: ze čtyř bitů adresy vybere jeden ze šestnácti řádků"
  EN "memory row decoder: four address bits select one of sixteen rows")

hradla_program(octsel
  LIBRARY decoders_windows
  HEADER decoders/octsel_window.h
  FACTORY "std::make_unique<decoders::OctselWindow>()"
  SHOWS "dekodér 3 na 8"
  SHOWS_EN "three-to-eight decoder"
  CS "dekodér 3 na 8: ze tří bitů vybere jeden z osmi výstupů"
  EN "three-to-eight decoder: three bits select one of eight outputs")

hradla_program(pairsum
  LIBRARY adders_windows
  HEADER adders/adder_window.h
  FACTORY "std::make_unique<adders::PairSumWindow>()"
  SHOWS "dvoubitová sčítačka"
  SHOWS_EN "two-bit adder"
  CS "dvoubitová sčítačka složená z hradel NAND"
  EN "two-bit ripple-carry adder built from NAND gates")

hradla_program(nibblesum
  LIBRARY adders_windows
  HEADER adders/adder_window.h
  FACTORY "std::make_unique<adders::NibbleSumWindow>()"
  SHOWS "čtyřbitová sčítačka"
  SHOWS_EN "four-bit adder"
  CS "čtyřbitová sčítačka složená z hradel NAND"
  EN "four-bit ripple-carry adder built from NAND gates")

hradla_program(ticker
  LIBRARY counter_window
  HEADER counter/counter_window.h
  FACTORY "std::make_unique<counter::CounterWindow>()"
  SHOWS "čítač"
  SHOWS_EN "counter"
  CS "čtyřbitový asynchronní čítač z klopných obvodů JK s časovým diagramem"
  EN "four-bit ripple counter of JK flip-flops with its timing diagram")

hradla_program(toggleflop
  LIBRARY counter_window
  HEADER counter/toggleflop_window.h
  FACTORY "std::make_unique<counter::ToggleflopWindow>()"
  SHOWS "klopný obvod JK"
  SHOWS_EN "JK flip-flop"
  CS "klopný obvod JK typu master-slave z hradel NAND, s nulováním a charakteristickou tabulkou"
  EN "master-slave JK flip-flop of NAND gates, with clear and its characteristic table")

hradla_program(accuview
  LIBRARY registers_windows
  HEADER registers/register_a_window.h
  FACTORY "std::make_unique<registers::RegisterAWindow>()"
  SHOWS "registr A"
  SHOWS_EN "register A"
  CS "registr A: zápis ze sběrnice, výstup do sčítačky a čtení na sběrnici třístavovým obvodem"
  EN "register A: written from the bus, read to the adder and onto the bus through a three-state circuit")

hradla_program(operandview
  LIBRARY registers_windows
  HEADER registers/register_b_window.h
  FACTORY "std::make_unique<registers::RegisterBWindow>()"
  SHOWS "registr B"
  SHOWS_EN "register B"
  CS "registr B: zápis ze sběrnice a výstup do sčítačky"
  EN "register B: written from the bus, read to the adder")

hradla_program(edgeflop
  LIBRARY registers_windows
  HEADER registers/edgeflop_window.h
  FACTORY "std::make_unique<registers::EdgeflopWindow>()"
  SHOWS "klopný obvod D"
  SHOWS_EN "D latch"
  CS "klopný obvod D, paměťová buňka registru z hradel NAND, s tabulkou"
  EN "gated D latch of NAND gates, the registers' storage cell, with its table")

hradla_program(floatbuf
  LIBRARY registers_windows
  HEADER registers/floatbuf_window.h
  FACTORY "std::make_unique<registers::FloatBufWindow>()"
  SHOWS "třístavový obvod"
  SHOWS_EN "three-state circuit"
  CS "třístavový obvod: jeden díl čtení registru A na sběrnici, až k výstupním tranzistorům"
  EN "three-state circuit: one section of register A's bus output, down to its output transistors")

hradla_program(quadgate
  LIBRARY gates_windows
  HEADER gates/and_gate_window.h
  FACTORY "std::make_unique<gates::AndGateWindow>(gates::AndGateWindow::QuadLayout())"
  SHOWS "čtyřvstupové hradlo AND"
  SHOWS_EN "four-input AND gate"
  CS "čtyřvstupové hradlo AND"
  EN "four-input AND gate")

hradla_program(trigate
  LIBRARY gates_windows
  HEADER gates/and_gate_window.h
  FACTORY "std::make_unique<gates::AndGateWindow>(gates::AndGateWindow::TriLayout())"
  SHOWS "třívstupové hradlo AND"
  SHOWS_EN "three-input AND gate"
  CS "třívstupové hradlo AND"
  EN "three-input AND gate")

hradla_program(strokegate
  LIBRARY gates_windows
  HEADER gates/strokegate_window.h
  FACTORY "std::make_unique<gates::StrokeGateWindow>()"
  OPTION "--inputs"
  VALUES "2 3"
  OPTION_HELP "the gate of 2 (the default) or 3 inputs"
  OPTION_HELP_CS "hradlo se 2 (výchozí) nebo 3 vstupy"
  VARIANT "std::make_unique<gates::StrokeGateWindow>(value)"
  SHOWS "dvouvstupové hradlo NAND"
  SHOWS_EN "two-input NAND gate"
  CS "dvouvstupové hradlo NAND: značka, zapojení ze čtyř tranzistorů CMOS a pravdivostní tabulka"
  EN "two-input NAND gate: its symbol, its four CMOS transistors and its truth table")
