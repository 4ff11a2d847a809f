<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>имя[:параметры]</source>
        <translation>name[:options]</translation>
    </message>
    <message>
        <source>Модуль платформы: xcb, wayland, offscreen, ...</source>
        <translation>The platform plugin: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>путь</source>
        <translation>path</translation>
    </message>
    <message>
        <source>Папка, в которой искать модули платформы.</source>
        <translation>A folder to look for platform plugins in.</translation>
    </message>
    <message>
        <source>тема</source>
        <translation>theme</translation>
    </message>
    <message>
        <source>Тема платформы.</source>
        <translation>The platform theme.</translation>
    </message>
    <message>
        <source>модуль</source>
        <translation>plugin</translation>
    </message>
    <message>
        <source>Общий модуль, который нужно загрузить.</source>
        <translation>A generic plugin to load.</translation>
    </message>
    <message>
        <source>стиль</source>
        <translation>style</translation>
    </message>
    <message>
        <source>Стиль виджетов, например fusion.</source>
        <translation>The widget style, such as fusion.</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Файл таблицы стилей для виджетов.</source>
        <translation>A style sheet file for the widgets.</translation>
    </message>
    <message>
        <source>Расположить содержимое окон справа налево.</source>
        <translation>Lays out the windows&apos; contents from right to left.</translation>
    </message>
    <message>
        <source>геометрия</source>
        <translation>geometry</translation>
    </message>
    <message>
        <source>Геометрия главного окна: ШИРИНАxВЫСОТА+X+Y.</source>
        <translation>The main window&apos;s geometry: WIDTHxHEIGHT+X+Y.</translation>
    </message>
    <message>
        <source>То же, что -qwindowgeometry.</source>
        <translation>The same as -qwindowgeometry.</translation>
    </message>
    <message>
        <source>заголовок</source>
        <translation>title</translation>
    </message>
    <message>
        <source>Заголовок главного окна.</source>
        <translation>The main window&apos;s title.</translation>
    </message>
    <message>
        <source>То же, что -qwindowtitle.</source>
        <translation>The same as -qwindowtitle.</translation>
    </message>
    <message>
        <source>значок</source>
        <translation>icon</translation>
    </message>
    <message>
        <source>Файл значка окон.</source>
        <translation>The windows&apos; icon file.</translation>
    </message>
    <message>
        <source>То же, что -qwindowicon.</source>
        <translation>The same as -qwindowicon.</translation>
    </message>
    <message>
        <source>сеанс</source>
        <translation>session</translation>
    </message>
    <message>
        <source>Сеанс, который нужно восстановить (его передаёт диспетчер сеансов).</source>
        <translation>The session to restore (given by the session manager).</translation>
    </message>
    <message>
        <source>дисплей</source>
        <translation>display</translation>
    </message>
    <message>
        <source>Дисплей X, например :0.</source>
        <translation>The X display, such as :0.</translation>
    </message>
    <message>
        <source>имя</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Имя программы для ресурсов X.</source>
        <translation>The program&apos;s name for X resources.</translation>
    </message>
    <message>
        <source>визуал</source>
        <translation>visual</translation>
    </message>
    <message>
        <source>Визуал X, который нужно использовать.</source>
        <translation>The X visual to use.</translation>
    </message>
    <message>
        <source>Никогда не захватывать мышь и клавиатуру (X11).</source>
        <translation>Never grabs the mouse or the keyboard (X11).</translation>
    </message>
    <message>
        <source>Захватывать мышь и клавиатуру даже под отладчиком (X11).</source>
        <translation>Grabs the mouse and the keyboard even under a debugger (X11).</translation>
    </message>
    <message>
        <source>Напечатать в конце, сколько виджетов осталось не уничтоженными.</source>
        <translation>Prints how many widgets were left undestroyed at the end.</translation>
    </message>
    <message>
        <source>Загрузить модуль тестируемости Qt.</source>
        <translation>Loads Qt&apos;s testability plugin.</translation>
    </message>
    <message>
        <source>port:порт[,host:адрес]</source>
        <translation>port:port[,host:address]</translation>
    </message>
    <message>
        <source>Включить отладчик QML.</source>
        <translation>Enables the QML debugger.</translation>
    </message>
    <message>
        <source>Лорвен, настольный калькулятор.
Аргументов он не принимает: с его окнами работают мышью и клавиатурой
(клавиши перечислены на странице руководства lorven(1)).</source>
        <translation>Lorven, a desktop calculator.
It takes no arguments: its windows are used with the mouse and the keyboard
(the keys are listed in the manual page lorven(1)).</translation>
    </message>
    <message>
        <source>Qt не читает значение после «=» в «%1»: пишите -%2 %3.</source>
        <translation>Qt reads no value after “=” in “%1”: write -%2 %3.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: калькулятор не принимает аргументов.</source>
        <translation>Unexpected argument “%1”: the calculator takes none.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Displays help on commandline options.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Displays help including Qt specific options.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Displays help, including generic Qt options.</translation>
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
        <translation>Display</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Ячейка памяти 1</source>
        <translation>Memory cell 1</translation>
    </message>
    <message>
        <source>Ячейка памяти 2</source>
        <translation>Memory cell 2</translation>
    </message>
    <message>
        <source>Ячейка памяти 3</source>
        <translation>Memory cell 3</translation>
    </message>
    <message>
        <source>Главное меню</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Дополнительные комманды</source>
        <translation>Additional commands</translation>
    </message>
    <message>
        <source>Тригонометрические функции</source>
        <translation>Trigonometric functions</translation>
    </message>
    <message>
        <source>память</source>
        <translation>memory</translation>
    </message>
    <message>
        <source>занести</source>
        <translation>store</translation>
    </message>
    <message>
        <source>Извлечь</source>
        <translation>Recall</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>exit</translation>
    </message>
    <message>
        <source>Извлечь корень квадратный</source>
        <translation>Take the square root</translation>
    </message>
    <message>
        <source>Решить квадратное уравнение</source>
        <translation>Solve a quadratic equation</translation>
    </message>
    <message>
        <source>Синус</source>
        <translation>Sine</translation>
    </message>
    <message>
        <source>Косинус</source>
        <translation>Cosine</translation>
    </message>
    <message>
        <source>Тангенс</source>
        <translation>Tangent</translation>
    </message>
    <message>
        <source>Котангенс</source>
        <translation>Cotangent</translation>
    </message>
    <message>
        <source>Арксинус</source>
        <translation>Arcsine</translation>
    </message>
    <message>
        <source>Арккосинус</source>
        <translation>Arccosine</translation>
    </message>
    <message>
        <source>Арктангенс</source>
        <translation>Arctangent</translation>
    </message>
    <message>
        <source>Арккотангенс</source>
        <translation>Arccotangent</translation>
    </message>
    <message>
        <source>Факториал числа</source>
        <translation>Factorial of a number</translation>
    </message>
    <message>
        <source>Системы счисления</source>
        <translation>Number systems</translation>
    </message>
    <message>
        <source>Руководство пользователя</source>
        <translation>User&apos;s guide</translation>
    </message>
    <message>
        <source>Сложить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Вычесть</source>
        <translation>Subtract</translation>
    </message>
    <message>
        <source>Умножить</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Разделить</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>Вычислить</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Возвести в степень</source>
        <translation>Raise to a power</translation>
    </message>
    <message>
        <source>Процент</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>Сменить знак</source>
        <translation>Change sign</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Справка &quot;Лорвен&apos; Версия Beta 2.0.3</source>
        <translation>Help &quot;Lorven&apos; Version Beta 2.0.3</translation>
    </message>
    <message>
        <source>Руководство пользователя</source>
        <translation>User&apos;s guide</translation>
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
Help for the program “Mirvalon”.

The program “Zentor” is meant for solving various mathematical problems.

Functions of the program.

1.	Calculating arithmetic functions such as “+ - addition, - - subtraction, * - multiplication, / - division”.
2.	finding percentages of a number.
3.	solving quadratic equations.
4.	solving trigonometric functions.
5.	finding the Factorial of a number.
6.	converting numbers from the decimal system to binary.
7.	raising a number to a power.
8.	finding the square root of a number.
9.	working with the memory.

Shortcut keys.

1.	digits from 0 to 9;
2.	arithmetic signs “+ - plus, - - minus, * - multiply, / - divide”.
3.	F1 - help.
4.	F2 - take the square root.
5.	F3 - calls up the function for solving quadratic equations.
6.	“^” - “caret” - the power sign.
7.	“=” - “equals” - Enter.
8.	“Esc” - clear the calculator&apos;s display.
9.	“!” - “Exclamation mark” - the factorial sign.
10.	“F5” - store in memory cell 1 (there are 3 such cells).
11.	“F6” - store in memory cell 2.
12.	“F7” - store in memory cell 3.
13.	“Shift+F5” - recall from memory cell 1.
14.	“Shift+F5” - recall from memory cell 1.
15.	15. “Shift+F6” - recall from memory cell 2.
16.	“Shift+F7” - recall from memory cell 3.
17. F9 - find the sine.
18. Shift+F9 - find the arcsine.
19. F10 - find the cosine.
20. Shift+F10 - find the arccosine.
21. F11 - find the tangent.
22. Shift+F11 - find the arctangent.
23. F12 - find the cotangent.

How it works.

To enter a decimal number, we write the decimal separator of our regional settings - “,” or “.”.
To take a percentage of a number, for example 120, we write it like this: 120, then the percent sign “%”, and press Enter.
To raise a number to a power, we write it like this: 2^3 and press Enter.
To take the square root of a number, for example 625, we write it like this - 625 and press F2.
To solve quadratic equations: we press F3 and a small window opens in front of us with fields for entering the coefficients, 
for example we need to solve an equation of the form:
X^2 +5x +6 =0
We enter 1 5 6 into the matching fields - and press Enter, the result field will hold the roots of our equation, in our case: -2 -
3.
To find trigonometric functions, for example we need to find “Sine 45” - we write 45 and call up the menu item we need.
We do the same with the other functions.
To calculate a factorial, for example the factorial of 5, we need to write 5 and choose the matching item in the menu, press Enter and 
press Enter once more&quot;.

All suggestions are welcome at the address:
lorven-feedback@example.org</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Перевод числа с десятичной системы в двоичную</source>
        <translation>Converting a number from decimal to binary</translation>
    </message>
    <message>
        <source>Десятичное число</source>
        <translation>Decimal number</translation>
    </message>
    <message>
        <source>Двоичное число</source>
        <translation>Binary number</translation>
    </message>
    <message>
        <source>перевести</source>
        <translation>convert</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Решение квадратных уравнений</source>
        <translation>Solving quadratic equations</translation>
    </message>
    <message>
        <source>Коэффициент A</source>
        <translation>Coefficient A</translation>
    </message>
    <message>
        <source>Коэффициент B</source>
        <translation>Coefficient B</translation>
    </message>
    <message>
        <source>Коэффициент C</source>
        <translation>Coefficient C</translation>
    </message>
    <message>
        <source>Вычислить корни</source>
        <translation>Find roots</translation>
    </message>
</context>
<context>
    <name>lorven::TForm1</name>
    <message>
        <source>Десятичный разделитель</source>
        <translation>Decimal separator</translation>
    </message>
    <message>
        <source>Десятичная запятая</source>
        <translation>Decimal comma</translation>
    </message>
    <message>
        <source>Десятичная точка</source>
        <translation>Decimal point</translation>
    </message>
</context>
<context>
    <name>lorven::TForm4</name>
    <message>
        <source>Данное уравнение не имеет решения</source>
        <translation>This equation has no solution</translation>
    </message>
</context>
</TS>
