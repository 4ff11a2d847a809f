<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>имя[:параметры]</source>
        <translation>Name[:Optionen]</translation>
    </message>
    <message>
        <source>Модуль платформы: xcb, wayland, offscreen, ...</source>
        <translation>Das Plattform-Plugin: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>путь</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Папка, в которой искать модули платформы.</source>
        <translation>Ein Ordner, in dem Plattform-Plugins gesucht werden.</translation>
    </message>
    <message>
        <source>тема</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Тема платформы.</source>
        <translation>Das Plattform-Thema.</translation>
    </message>
    <message>
        <source>модуль</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>Общий модуль, который нужно загрузить.</source>
        <translation>Ein allgemeines Plugin, das geladen werden soll.</translation>
    </message>
    <message>
        <source>стиль</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Стиль виджетов, например fusion.</source>
        <translation>Der Stil der Widgets, etwa fusion.</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Файл таблицы стилей для виджетов.</source>
        <translation>Eine Stilvorlagendatei für die Widgets.</translation>
    </message>
    <message>
        <source>Расположить содержимое окон справа налево.</source>
        <translation>Den Inhalt der Fenster von rechts nach links anordnen.</translation>
    </message>
    <message>
        <source>геометрия</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Геометрия главного окна: ШИРИНАxВЫСОТА+X+Y.</source>
        <translation>Die Geometrie des Hauptfensters: BREITExHÖHE+X+Y.</translation>
    </message>
    <message>
        <source>То же, что -qwindowgeometry.</source>
        <translation>Dasselbe wie -qwindowgeometry.</translation>
    </message>
    <message>
        <source>заголовок</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Заголовок главного окна.</source>
        <translation>Der Titel des Hauptfensters.</translation>
    </message>
    <message>
        <source>То же, что -qwindowtitle.</source>
        <translation>Dasselbe wie -qwindowtitle.</translation>
    </message>
    <message>
        <source>значок</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Файл значка окон.</source>
        <translation>Die Symboldatei der Fenster.</translation>
    </message>
    <message>
        <source>То же, что -qwindowicon.</source>
        <translation>Dasselbe wie -qwindowicon.</translation>
    </message>
    <message>
        <source>сеанс</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Сеанс, который нужно восстановить (его передаёт диспетчер сеансов).</source>
        <translation>Die wiederherzustellende Sitzung (vom Sitzungsverwalter übergeben).</translation>
    </message>
    <message>
        <source>дисплей</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Дисплей X, например :0.</source>
        <translation>Die X-Anzeige, etwa :0.</translation>
    </message>
    <message>
        <source>имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Имя программы для ресурсов X.</source>
        <translation>Der Programmname für X-Ressourcen.</translation>
    </message>
    <message>
        <source>визуал</source>
        <translation>Visual</translation>
    </message>
    <message>
        <source>Визуал X, который нужно использовать.</source>
        <translation>Das zu verwendende X-Visual.</translation>
    </message>
    <message>
        <source>Никогда не захватывать мышь и клавиатуру (X11).</source>
        <translation>Maus und Tastatur nie exklusiv belegen (X11).</translation>
    </message>
    <message>
        <source>Захватывать мышь и клавиатуру даже под отладчиком (X11).</source>
        <translation>Maus und Tastatur auch unter einem Debugger exklusiv belegen (X11).</translation>
    </message>
    <message>
        <source>Напечатать в конце, сколько виджетов осталось не уничтоженными.</source>
        <translation>Am Ende ausgeben, wie viele Widgets nicht zerstört wurden.</translation>
    </message>
    <message>
        <source>Загрузить модуль тестируемости Qt.</source>
        <translation>Das Testbarkeits-Plugin von Qt laden.</translation>
    </message>
    <message>
        <source>port:порт[,host:адрес]</source>
        <translation>port:Port[,host:Adresse]</translation>
    </message>
    <message>
        <source>Включить отладчик QML.</source>
        <translation>Den QML-Debugger einschalten.</translation>
    </message>
    <message>
        <source>Лорвен, настольный калькулятор.
Аргументов он не принимает: с его окнами работают мышью и клавиатурой
(клавиши перечислены на странице руководства lorven(1)).</source>
        <translation>Lorven, ein Taschenrechner.
Er nimmt keine Argumente an: Seine Fenster werden mit Maus und Tastatur bedient
(die Tasten nennt die Handbuchseite lorven(1)).</translation>
    </message>
    <message>
        <source>Qt не читает значение после «=» в «%1»: пишите -%2 %3.</source>
        <translation>Qt liest keinen Wert nach „=“ in „%1“: Schreiben Sie -%2 %3.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: калькулятор не принимает аргументов.</source>
        <translation>Unerwartetes Argument „%1“: Der Taschenrechner nimmt keine an.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Zeigt Hilfe einschließlich allgemeiner Qt-Optionen an.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Лорвен Beta 2.0.4</source>
        <translation>Lorven Beta 2.0.4</translation>
    </message>
    <message>
        <source>Дисплей</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Ячейка памяти 1</source>
        <translation>Speicherzelle 1</translation>
    </message>
    <message>
        <source>Ячейка памяти 2</source>
        <translation>Speicherzelle 2</translation>
    </message>
    <message>
        <source>Ячейка памяти 3</source>
        <translation>Speicherzelle 3</translation>
    </message>
    <message>
        <source>Главное меню</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Дополнительные комманды</source>
        <translation>Weitere Befehle</translation>
    </message>
    <message>
        <source>Тригонометрические функции</source>
        <translation>Trigonometrische Funktionen</translation>
    </message>
    <message>
        <source>память</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>занести</source>
        <translation>speichern</translation>
    </message>
    <message>
        <source>Извлечь</source>
        <translation>Abrufen</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>Извлечь корень квадратный</source>
        <translation>Quadratwurzel ziehen</translation>
    </message>
    <message>
        <source>Решить квадратное уравнение</source>
        <translation>Quadratische Gleichung lösen</translation>
    </message>
    <message>
        <source>Синус</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Косинус</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Тангенс</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Котангенс</source>
        <translation>Kotangens</translation>
    </message>
    <message>
        <source>Арксинус</source>
        <translation>Arkussinus</translation>
    </message>
    <message>
        <source>Арккосинус</source>
        <translation>Arkuskosinus</translation>
    </message>
    <message>
        <source>Арктангенс</source>
        <translation>Arkustangens</translation>
    </message>
    <message>
        <source>Арккотангенс</source>
        <translation>Arkuskotangens</translation>
    </message>
    <message>
        <source>Факториал числа</source>
        <translation>Fakultät einer Zahl</translation>
    </message>
    <message>
        <source>Системы счисления</source>
        <translation>Zahlensysteme</translation>
    </message>
    <message>
        <source>Руководство пользователя</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Сложить</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Вычесть</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Умножить</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Разделить</source>
        <translation>Dividieren</translation>
    </message>
    <message>
        <source>Вычислить</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Возвести в степень</source>
        <translation>Potenzieren</translation>
    </message>
    <message>
        <source>Процент</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Сменить знак</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Справка &quot;Лорвен&apos; Версия Beta 2.0.3</source>
        <translation>Hilfe &quot;Lorven&apos; Version Beta 2.0.3</translation>
    </message>
    <message>
        <source>Руководство пользователя</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>
Справка по программе «Мирвалон».

Программа “Zentor” предназначена для решения различных математических задач.

Функции программы.

1.	Вычисление арифметических функций таких как «+ - сложение, - - вычитание, * - умножение, / - деление».
2.	нахождение процентов от числа.
3.	решение квадратных уравнений.
4.	решение трегонометрических функций.
5.	нахождение Факториала от числа.
6.	перевод чисел с десятичной системы в двоичную.
7.	возведение числа в степень.
8.	нахождение корня квадратного из числа.
9.	работа с памятью.

Горячие клавиши.

1.	цифры от 0 до 9;
2.	арифметические знаки «+ - плюс, - - минус, * - умножить, / - разделить».
3.	f1 - справка.
4.	F2 - извлечь корень квадратный.
5.	F3 - вызывает функцию решения квадратных уравнений.
6.	«^» - «крышка» - знак степени.
7.	«=» - «равно» - энтер.
8.	«Escape» - очистить поле калькулятора.
9.	«!» - «Восклецательный знак» - знак факториала.
10.	«F5» - добавить в ячейку памяти 1 (таких ячеек 3).
11.	«F6» - добавить в ячейку памяти 2.
12.	«F7» - добавить в ячейку памяти 3.
13.	«shift+F5» - извлечь из ячейки памяти 1.
14.	«shift+F5» - извлечь из ячейки памяти 1.
15.	15. «shift+F6» - извлечь из ячейки памяти 2.
16.	«shift+F7» - извлечь из ячейки памяти 3.
17. F9 - найти синус.
18. shift+F9 - найти арксинус.
19. f10 - найти косинус.
20. shift+F10 - найти арккосинус.
21. F11 - найти тангенс.
22. shift+F11 - найти арктангенс.
23. F12 - найти котангенс.

Особенности работы.

Если нам нужно посчитать дробное число, тогда вместо точки пишем запятую - «,».
Если мы считаем процент от числа, например 120, тогда пишем так: 120 дальше знак процента «%» и жмём энтер.
Если мы возводим число в степень, тогда пишем так: 2^3 и жмём энтер.
Для извлечения корня квадратного из числа, например 625, пишем так - 625 и нажимаем F2.
Для решения квадратных уравнений: нажимаем F3 и перед нами открывается окошко с полями для ввода коэффициентов, 
например нам нужно решить уравнение вида:
X^2 +5x +6 =0
Мы вводим в соответствующие поля 1 5 6 - и нажимаем энтер, в поле результат будут корни нашего уравнения в нашем случае: -2 -
3.
Для нахождения тригонометрических функций, например нам нужно найти «Синус 45» - пишем 45 и вызываем нужный пункт меню.
Аналогично поступаем с остальными функциями.
Для вычисления факториала, например факториал 5, нужно написать 5 и в меню выбрать соответствующий пункт, нажать энтер и 
ещё раз нажать энтер&quot;.

Все пожилания принимаются на адрес:
lorven-feedback@example.org</source>
        <translation>
Hilfe zum Programm „Mirvalon“.

Das Programm „Zentor“ dient zum Lösen verschiedener mathematischer Aufgaben.

Funktionen des Programms.

1.	Berechnen arithmetischer Funktionen wie „+ - Addition, - - Subtraktion, * - Multiplikation, / - Division“.
2.	Prozente einer Zahl ermitteln.
3.	quadratische Gleichungen lösen.
4.	trigonometrische Funktionen lösen.
5.	die Fakultät einer Zahl ermitteln.
6.	Zahlen vom Dezimalsystem ins Binärsystem umrechnen.
7.	eine Zahl potenzieren.
8.	die Quadratwurzel einer Zahl ermitteln.
9.	mit dem Speicher arbeiten.

Tastenkürzel.

1.	Ziffern von 0 bis 9;
2.	Rechenzeichen „+ - plus, - - minus, * - mal, / - geteilt durch“.
3.	F1 - Hilfe.
4.	F2 - Quadratwurzel ziehen.
5.	F3 - ruft die Funktion zum Lösen quadratischer Gleichungen auf.
6.	„^“ - „Zirkumflex“ - das Potenzzeichen.
7.	„=“ - „gleich“ - Enter.
8.	„Esc“ - die Anzeige des Taschenrechners löschen.
9.	„!“ - „Ausrufezeichen“ - das Fakultätszeichen.
10.	„F5“ - in Speicherzelle 1 speichern (es gibt 3 solche Zellen).
11.	„F6“ - in Speicherzelle 2 speichern.
12.	„F7“ - in Speicherzelle 3 speichern.
13.	„Umschalt+F5“ - aus Speicherzelle 1 abrufen.
14.	„Umschalt+F5“ - aus Speicherzelle 1 abrufen.
15.	15. „Umschalt+F6“ - aus Speicherzelle 2 abrufen.
16.	„Umschalt+F7“ - aus Speicherzelle 3 abrufen.
17. F9 - den Sinus berechnen.
18. Umschalt+F9 - den Arkussinus berechnen.
19. F10 - den Kosinus berechnen.
20. Umschalt+F10 - den Arkuskosinus berechnen.
21. F11 - den Tangens berechnen.
22. Umschalt+F11 - den Arkustangens berechnen.
23. F12 - den Kotangens berechnen.

So wird gerechnet.

Für eine Dezimalzahl schreiben wir das Dezimaltrennzeichen unserer Regionaleinstellungen - „,“ oder „.“.
Für Prozente einer Zahl, zum Beispiel 120, schreiben wir so: 120, dann das Prozentzeichen „%“ und drücken Enter.
Zum Potenzieren einer Zahl schreiben wir so: 2^3 und drücken Enter.
Für die Quadratwurzel einer Zahl, zum Beispiel 625, schreiben wir so - 625 und drücken F2.
Für quadratische Gleichungen: Wir drücken F3, und es öffnet sich ein kleines Fenster mit Feldern für die Koeffizienten, 
zum Beispiel wollen wir eine Gleichung dieser Form lösen:
X^2 +5x +6 =0
Wir geben in die passenden Felder 1 5 6 ein - und drücken Enter, im Ergebnisfeld stehen die Lösungen unserer Gleichung, in unserem Fall: -2 -
3.
Für trigonometrische Funktionen, zum Beispiel wollen wir „Sinus 45“ berechnen - schreiben wir 45 und wählen den passenden Menüpunkt.
Mit den anderen Funktionen verfahren wir ebenso.
Für die Fakultät, zum Beispiel die Fakultät von 5, schreiben wir 5 und wählen im Menü den passenden Punkt, drücken Enter und 
drücken noch einmal Enter&quot;.

Alle Wünsche nehmen wir gern entgegen unter der Adresse:
lorven-feedback@example.org</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Перевод числа с десятичной системы в двоичную</source>
        <translation>Umrechnung einer Zahl vom Dezimal- ins Binärsystem</translation>
    </message>
    <message>
        <source>Десятичное число</source>
        <translation>Dezimalzahl</translation>
    </message>
    <message>
        <source>Двоичное число</source>
        <translation>Binärzahl</translation>
    </message>
    <message>
        <source>перевести</source>
        <translation>umrechnen</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Решение квадратных уравнений</source>
        <translation>Quadratische Gleichungen lösen</translation>
    </message>
    <message>
        <source>Коэффициент A</source>
        <translation>Koeffizient A</translation>
    </message>
    <message>
        <source>Коэффициент B</source>
        <translation>Koeffizient B</translation>
    </message>
    <message>
        <source>Коэффициент C</source>
        <translation>Koeffizient C</translation>
    </message>
    <message>
        <source>Вычислить корни</source>
        <translation>Lösen</translation>
    </message>
</context>
<context>
    <name>lorven::TForm1</name>
    <message>
        <source>Десятичный разделитель</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Десятичная запятая</source>
        <translation>Dezimalkomma</translation>
    </message>
    <message>
        <source>Десятичная точка</source>
        <translation>Dezimalpunkt</translation>
    </message>
</context>
<context>
    <name>lorven::TForm4</name>
    <message>
        <source>Данное уравнение не имеет решения</source>
        <translation>Diese Gleichung hat keine Lösung</translation>
    </message>
</context>
</TS>
