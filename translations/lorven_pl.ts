<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>имя[:параметры]</source>
        <translation>nazwa[:opcje]</translation>
    </message>
    <message>
        <source>Модуль платформы: xcb, wayland, offscreen, ...</source>
        <translation>Wtyczka platformy: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>путь</source>
        <translation>ścieżka</translation>
    </message>
    <message>
        <source>Папка, в которой искать модули платформы.</source>
        <translation>Katalog, w którym należy szukać wtyczek platformy.</translation>
    </message>
    <message>
        <source>тема</source>
        <translation>motyw</translation>
    </message>
    <message>
        <source>Тема платформы.</source>
        <translation>Motyw platformy.</translation>
    </message>
    <message>
        <source>модуль</source>
        <translation>wtyczka</translation>
    </message>
    <message>
        <source>Общий модуль, который нужно загрузить.</source>
        <translation>Ogólna wtyczka do wczytania.</translation>
    </message>
    <message>
        <source>стиль</source>
        <translation>styl</translation>
    </message>
    <message>
        <source>Стиль виджетов, например fusion.</source>
        <translation>Styl widżetów, na przykład fusion.</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>Файл таблицы стилей для виджетов.</source>
        <translation>Plik arkusza stylów dla widżetów.</translation>
    </message>
    <message>
        <source>Расположить содержимое окон справа налево.</source>
        <translation>Ułóż zawartość okien od prawej do lewej.</translation>
    </message>
    <message>
        <source>геометрия</source>
        <translation>geometria</translation>
    </message>
    <message>
        <source>Геометрия главного окна: ШИРИНАxВЫСОТА+X+Y.</source>
        <translation>Geometria okna głównego: SZEROKOŚĆxWYSOKOŚĆ+X+Y.</translation>
    </message>
    <message>
        <source>То же, что -qwindowgeometry.</source>
        <translation>To samo co -qwindowgeometry.</translation>
    </message>
    <message>
        <source>заголовок</source>
        <translation>tytuł</translation>
    </message>
    <message>
        <source>Заголовок главного окна.</source>
        <translation>Tytuł okna głównego.</translation>
    </message>
    <message>
        <source>То же, что -qwindowtitle.</source>
        <translation>To samo co -qwindowtitle.</translation>
    </message>
    <message>
        <source>значок</source>
        <translation>ikona</translation>
    </message>
    <message>
        <source>Файл значка окон.</source>
        <translation>Plik ikony okien.</translation>
    </message>
    <message>
        <source>То же, что -qwindowicon.</source>
        <translation>To samo co -qwindowicon.</translation>
    </message>
    <message>
        <source>сеанс</source>
        <translation>sesja</translation>
    </message>
    <message>
        <source>Сеанс, который нужно восстановить (его передаёт диспетчер сеансов).</source>
        <translation>Sesja do przywrócenia (przekazywana przez menedżera sesji).</translation>
    </message>
    <message>
        <source>дисплей</source>
        <translation>ekran</translation>
    </message>
    <message>
        <source>Дисплей X, например :0.</source>
        <translation>Ekran X, na przykład :0.</translation>
    </message>
    <message>
        <source>имя</source>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>Имя программы для ресурсов X.</source>
        <translation>Nazwa programu dla zasobów X.</translation>
    </message>
    <message>
        <source>визуал</source>
        <translation>visual</translation>
    </message>
    <message>
        <source>Визуал X, который нужно использовать.</source>
        <translation>Visual X do użycia.</translation>
    </message>
    <message>
        <source>Никогда не захватывать мышь и клавиатуру (X11).</source>
        <translation>Nigdy nie przechwytuj myszy ani klawiatury (X11).</translation>
    </message>
    <message>
        <source>Захватывать мышь и клавиатуру даже под отладчиком (X11).</source>
        <translation>Przechwytuj mysz i klawiaturę nawet pod debugerem (X11).</translation>
    </message>
    <message>
        <source>Напечатать в конце, сколько виджетов осталось не уничтоженными.</source>
        <translation>Wypisz na końcu, ile widżetów nie zostało zniszczonych.</translation>
    </message>
    <message>
        <source>Загрузить модуль тестируемости Qt.</source>
        <translation>Wczytaj wtyczkę testowalności Qt.</translation>
    </message>
    <message>
        <source>port:порт[,host:адрес]</source>
        <translation>port:port[,host:adres]</translation>
    </message>
    <message>
        <source>Включить отладчик QML.</source>
        <translation>Włącz debuger QML.</translation>
    </message>
    <message>
        <source>Лорвен, настольный калькулятор.
Аргументов он не принимает: с его окнами работают мышью и клавиатурой
(клавиши перечислены на странице руководства lorven(1)).</source>
        <translation>Lorven, kalkulator.
Nie przyjmuje argumentów: jego okna obsługuje się myszą i klawiaturą
(klawisze opisuje strona podręcznika lorven(1)).</translation>
    </message>
    <message>
        <source>Qt не читает значение после «=» в «%1»: пишите -%2 %3.</source>
        <translation>Qt nie odczytuje wartości po „=” w „%1”: należy pisać -%2 %3.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: калькулятор не принимает аргументов.</source>
        <translation>Nieoczekiwany argument „%1”: kalkulator nie przyjmuje argumentów.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Wyświetla pomoc dotyczącą opcji wiersza poleceń.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Wyświetla pomoc wraz z opcjami właściwymi dla Qt.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Wyświetla pomoc wraz z ogólnymi opcjami Qt.</translation>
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
        <translation>Wyświetlacz</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Ячейка памяти 1</source>
        <translation>Komórka pamięci 1</translation>
    </message>
    <message>
        <source>Ячейка памяти 2</source>
        <translation>Komórka pamięci 2</translation>
    </message>
    <message>
        <source>Ячейка памяти 3</source>
        <translation>Komórka pamięci 3</translation>
    </message>
    <message>
        <source>Главное меню</source>
        <translation>Menu główne</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Дополнительные комманды</source>
        <translation>Dodatkowe polecenia</translation>
    </message>
    <message>
        <source>Тригонометрические функции</source>
        <translation>Funkcje trygonometryczne</translation>
    </message>
    <message>
        <source>память</source>
        <translation>pamięć</translation>
    </message>
    <message>
        <source>занести</source>
        <translation>zapisz</translation>
    </message>
    <message>
        <source>Извлечь</source>
        <translation>Przywołaj</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>zakończ</translation>
    </message>
    <message>
        <source>Извлечь корень квадратный</source>
        <translation>Oblicz pierwiastek kwadratowy</translation>
    </message>
    <message>
        <source>Решить квадратное уравнение</source>
        <translation>Rozwiąż równanie kwadratowe</translation>
    </message>
    <message>
        <source>Синус</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Косинус</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Тангенс</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Котангенс</source>
        <translation>Cotangens</translation>
    </message>
    <message>
        <source>Арксинус</source>
        <translation>Arcus sinus</translation>
    </message>
    <message>
        <source>Арккосинус</source>
        <translation>Arcus cosinus</translation>
    </message>
    <message>
        <source>Арктангенс</source>
        <translation>Arcus tangens</translation>
    </message>
    <message>
        <source>Арккотангенс</source>
        <translation>Arcus cotangens</translation>
    </message>
    <message>
        <source>Факториал числа</source>
        <translation>Silnia liczby</translation>
    </message>
    <message>
        <source>Системы счисления</source>
        <translation>Systemy liczbowe</translation>
    </message>
    <message>
        <source>Руководство пользователя</source>
        <translation>Podręcznik użytkownika</translation>
    </message>
    <message>
        <source>Сложить</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Вычесть</source>
        <translation>Odejmij</translation>
    </message>
    <message>
        <source>Умножить</source>
        <translation>Pomnóż</translation>
    </message>
    <message>
        <source>Разделить</source>
        <translation>Podziel</translation>
    </message>
    <message>
        <source>Вычислить</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Возвести в степень</source>
        <translation>Podnieś do potęgi</translation>
    </message>
    <message>
        <source>Процент</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Сменить знак</source>
        <translation>Zmień znak</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Справка &quot;Лорвен&apos; Версия Beta 2.0.3</source>
        <translation>Pomoc &quot;Lorven&apos; Wersja Beta 2.0.3</translation>
    </message>
    <message>
        <source>Руководство пользователя</source>
        <translation>Podręcznik użytkownika</translation>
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
Pomoc do programu „Mirvalon”.

Program „Zentor” służy do rozwiązywania różnych zadań matematycznych.

Funkcje programu.

1.	Obliczanie funkcji arytmetycznych, takich jak „+ - dodawanie, - - odejmowanie, * - mnożenie, / - dzielenie”.
2.	obliczanie procentów z liczby.
3.	rozwiązywanie równań kwadratowych.
4.	rozwiązywanie funkcji trygonometrycznych.
5.	obliczanie Silni liczby.
6.	zamiana liczb z systemu dziesiętnego na dwójkowy.
7.	podnoszenie liczby do potęgi.
8.	obliczanie pierwiastka kwadratowego z liczby.
9.	praca z pamięcią.

Skróty klawiszowe.

1.	cyfry od 0 do 9;
2.	znaki arytmetyczne „+ - plus, - - minus, * - pomnóż, / - podziel”.
3.	F1 - pomoc.
4.	F2 - oblicz pierwiastek kwadratowy.
5.	F3 - wywołuje funkcję rozwiązywania równań kwadratowych.
6.	„^” - „daszek” - znak potęgi.
7.	„=” - „równa się” - Enter.
8.	„Esc” - wyczyść wyświetlacz kalkulatora.
9.	„!” - „Wykrzyknik” - znak silni.
10.	„F5” - zapisz w komórce pamięci 1 (są 3 takie komórki).
11.	„F6” - zapisz w komórce pamięci 2.
12.	„F7” - zapisz w komórce pamięci 3.
13.	„Shift+F5” - przywołaj z komórki pamięci 1.
14.	„Shift+F5” - przywołaj z komórki pamięci 1.
15.	15. „Shift+F6” - przywołaj z komórki pamięci 2.
16.	„Shift+F7” - przywołaj z komórki pamięci 3.
17. F9 - oblicz sinus.
18. Shift+F9 - oblicz arcus sinus.
19. F10 - oblicz cosinus.
20. Shift+F10 - oblicz arcus cosinus.
21. F11 - oblicz tangens.
22. Shift+F11 - oblicz arcus tangens.
23. F12 - oblicz cotangens.

Jak to działa.

Aby wpisać liczbę dziesiętną, piszemy separator dziesiętny naszych ustawień regionalnych - „,” lub „.”.
Jeśli liczymy procent z liczby, na przykład 120, piszemy tak: 120, dalej znak procentu „%” i naciskamy Enter.
Jeśli podnosimy liczbę do potęgi, piszemy tak: 2^3 i naciskamy Enter.
Aby obliczyć pierwiastek kwadratowy z liczby, na przykład 625, piszemy tak - 625 i naciskamy F2.
Aby rozwiązać równanie kwadratowe: naciskamy F3 i otwiera się przed nami okienko z polami do wpisania współczynników, 
na przykład musimy rozwiązać równanie postaci:
X^2 +5x +6 =0
Wpisujemy w odpowiednie pola 1 5 6 - i naciskamy Enter, w polu wyniku pojawią się pierwiastki naszego równania, w naszym przypadku: -2 -
3.
Aby obliczyć funkcje trygonometryczne, na przykład musimy obliczyć „Sinus 45” - piszemy 45 i wybieramy potrzebną pozycję menu.
Tak samo postępujemy z pozostałymi funkcjami.
Aby obliczyć silnię, na przykład silnię z 5, trzeba napisać 5 i wybrać w menu odpowiednią pozycję, nacisnąć Enter i 
jeszcze raz nacisnąć Enter&quot;.

Wszelkie uwagi przyjmujemy pod adresem:
lorven-feedback@example.org</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Перевод числа с десятичной системы в двоичную</source>
        <translation>Zamiana liczby z systemu dziesiętnego na dwójkowy</translation>
    </message>
    <message>
        <source>Десятичное число</source>
        <translation>Liczba dziesiętna</translation>
    </message>
    <message>
        <source>Двоичное число</source>
        <translation>Liczba dwójkowa</translation>
    </message>
    <message>
        <source>перевести</source>
        <translation>zamień</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Решение квадратных уравнений</source>
        <translation>Rozwiązywanie równań kwadratowych</translation>
    </message>
    <message>
        <source>Коэффициент A</source>
        <translation>Współczynnik A</translation>
    </message>
    <message>
        <source>Коэффициент B</source>
        <translation>Współczynnik B</translation>
    </message>
    <message>
        <source>Коэффициент C</source>
        <translation>Współczynnik C</translation>
    </message>
    <message>
        <source>Вычислить корни</source>
        <translation>Rozwiąż</translation>
    </message>
</context>
<context>
    <name>lorven::TForm1</name>
    <message>
        <source>Десятичный разделитель</source>
        <translation>Separator dziesiętny</translation>
    </message>
    <message>
        <source>Десятичная запятая</source>
        <translation>Przecinek dziesiętny</translation>
    </message>
    <message>
        <source>Десятичная точка</source>
        <translation>Kropka dziesiętna</translation>
    </message>
</context>
<context>
    <name>lorven::TForm4</name>
    <message>
        <source>Данное уравнение не имеет решения</source>
        <translation>To równanie nie ma rozwiązania</translation>
    </message>
</context>
</TS>
