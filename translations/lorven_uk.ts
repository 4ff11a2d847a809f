<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>имя[:параметры]</source>
        <translation>ім’я[:параметри]</translation>
    </message>
    <message>
        <source>Модуль платформы: xcb, wayland, offscreen, ...</source>
        <translation>Додаток платформи: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>путь</source>
        <translation>шлях</translation>
    </message>
    <message>
        <source>Папка, в которой искать модули платформы.</source>
        <translation>Тека, у якій шукати додатки платформи.</translation>
    </message>
    <message>
        <source>тема</source>
        <translation>тема</translation>
    </message>
    <message>
        <source>Тема платформы.</source>
        <translation>Тема платформи.</translation>
    </message>
    <message>
        <source>модуль</source>
        <translation>додаток</translation>
    </message>
    <message>
        <source>Общий модуль, который нужно загрузить.</source>
        <translation>Загальний додаток, який слід завантажити.</translation>
    </message>
    <message>
        <source>стиль</source>
        <translation>стиль</translation>
    </message>
    <message>
        <source>Стиль виджетов, например fusion.</source>
        <translation>Стиль віджетів, наприклад fusion.</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Файл таблицы стилей для виджетов.</source>
        <translation>Файл таблиці стилів для віджетів.</translation>
    </message>
    <message>
        <source>Расположить содержимое окон справа налево.</source>
        <translation>Розташувати вміст вікон справа наліво.</translation>
    </message>
    <message>
        <source>геометрия</source>
        <translation>геометрія</translation>
    </message>
    <message>
        <source>Геометрия главного окна: ШИРИНАxВЫСОТА+X+Y.</source>
        <translation>Геометрія головного вікна: ШИРИНАxВИСОТА+X+Y.</translation>
    </message>
    <message>
        <source>То же, что -qwindowgeometry.</source>
        <translation>Те саме, що -qwindowgeometry.</translation>
    </message>
    <message>
        <source>заголовок</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>Заголовок главного окна.</source>
        <translation>Заголовок головного вікна.</translation>
    </message>
    <message>
        <source>То же, что -qwindowtitle.</source>
        <translation>Те саме, що -qwindowtitle.</translation>
    </message>
    <message>
        <source>значок</source>
        <translation>піктограма</translation>
    </message>
    <message>
        <source>Файл значка окон.</source>
        <translation>Файл піктограми вікон.</translation>
    </message>
    <message>
        <source>То же, что -qwindowicon.</source>
        <translation>Те саме, що -qwindowicon.</translation>
    </message>
    <message>
        <source>сеанс</source>
        <translation>сеанс</translation>
    </message>
    <message>
        <source>Сеанс, который нужно восстановить (его передаёт диспетчер сеансов).</source>
        <translation>Сеанс, який слід відновити (його передає менеджер сеансів).</translation>
    </message>
    <message>
        <source>дисплей</source>
        <translation>дисплей</translation>
    </message>
    <message>
        <source>Дисплей X, например :0.</source>
        <translation>Дисплей X, наприклад :0.</translation>
    </message>
    <message>
        <source>имя</source>
        <translation>ім’я</translation>
    </message>
    <message>
        <source>Имя программы для ресурсов X.</source>
        <translation>Ім’я програми для ресурсів X.</translation>
    </message>
    <message>
        <source>визуал</source>
        <translation>візуал</translation>
    </message>
    <message>
        <source>Визуал X, который нужно использовать.</source>
        <translation>Візуал X, який слід використати.</translation>
    </message>
    <message>
        <source>Никогда не захватывать мышь и клавиатуру (X11).</source>
        <translation>Ніколи не захоплювати мишу й клавіатуру (X11).</translation>
    </message>
    <message>
        <source>Захватывать мышь и клавиатуру даже под отладчиком (X11).</source>
        <translation>Захоплювати мишу й клавіатуру навіть під зневаджувачем (X11).</translation>
    </message>
    <message>
        <source>Напечатать в конце, сколько виджетов осталось не уничтоженными.</source>
        <translation>Вивести наприкінці, скільки віджетів не було знищено.</translation>
    </message>
    <message>
        <source>Загрузить модуль тестируемости Qt.</source>
        <translation>Завантажити додаток тестування Qt.</translation>
    </message>
    <message>
        <source>port:порт[,host:адрес]</source>
        <translation>port:порт[,host:адреса]</translation>
    </message>
    <message>
        <source>Включить отладчик QML.</source>
        <translation>Увімкнути зневаджувач QML.</translation>
    </message>
    <message>
        <source>Лорвен, настольный калькулятор.
Аргументов он не принимает: с его окнами работают мышью и клавиатурой
(клавиши перечислены на странице руководства lorven(1)).</source>
        <translation>Лорвен, настільний калькулятор.
Аргументів він не приймає: з його вікнами працюють мишею та клавіатурою
(клавіші перелічено на сторінці посібника lorven(1)).</translation>
    </message>
    <message>
        <source>Qt не читает значение после «=» в «%1»: пишите -%2 %3.</source>
        <translation>Qt не читає значення після «=» у «%1»: пишіть -%2 %3.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: калькулятор не принимает аргументов.</source>
        <translation>Зайвий аргумент «%1»: калькулятор не приймає аргументів.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Відображає довідку щодо опцій командного рядка.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Відображає довідку, включно з особливими опціями Qt.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Відображає довідку, включно із загальними опціями Qt.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Лорвен Beta 2.0.4</source>
        <translation>Лорвен Beta 2.0.4</translation>
    </message>
    <message>
        <source>Дисплей</source>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Ячейка памяти 1</source>
        <translation>Комірка пам’яті 1</translation>
    </message>
    <message>
        <source>Ячейка памяти 2</source>
        <translation>Комірка пам’яті 2</translation>
    </message>
    <message>
        <source>Ячейка памяти 3</source>
        <translation>Комірка пам’яті 3</translation>
    </message>
    <message>
        <source>Главное меню</source>
        <translation>Головне меню</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Дополнительные комманды</source>
        <translation>Додаткові команди</translation>
    </message>
    <message>
        <source>Тригонометрические функции</source>
        <translation>Тригонометричні функції</translation>
    </message>
    <message>
        <source>память</source>
        <translation>пам’ять</translation>
    </message>
    <message>
        <source>занести</source>
        <translation>записати</translation>
    </message>
    <message>
        <source>Извлечь</source>
        <translation>Викликати</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>вихід</translation>
    </message>
    <message>
        <source>Извлечь корень квадратный</source>
        <translation>Обчислити квадратний корінь</translation>
    </message>
    <message>
        <source>Решить квадратное уравнение</source>
        <translation>Розв’язати квадратне рівняння</translation>
    </message>
    <message>
        <source>Синус</source>
        <translation>Синус</translation>
    </message>
    <message>
        <source>Косинус</source>
        <translation>Косинус</translation>
    </message>
    <message>
        <source>Тангенс</source>
        <translation>Тангенс</translation>
    </message>
    <message>
        <source>Котангенс</source>
        <translation>Котангенс</translation>
    </message>
    <message>
        <source>Арксинус</source>
        <translation>Арксинус</translation>
    </message>
    <message>
        <source>Арккосинус</source>
        <translation>Арккосинус</translation>
    </message>
    <message>
        <source>Арктангенс</source>
        <translation>Арктангенс</translation>
    </message>
    <message>
        <source>Арккотангенс</source>
        <translation>Арккотангенс</translation>
    </message>
    <message>
        <source>Факториал числа</source>
        <translation>Факторіал числа</translation>
    </message>
    <message>
        <source>Системы счисления</source>
        <translation>Системи числення</translation>
    </message>
    <message>
        <source>Руководство пользователя</source>
        <translation>Посібник користувача</translation>
    </message>
    <message>
        <source>Сложить</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Вычесть</source>
        <translation>Відняти</translation>
    </message>
    <message>
        <source>Умножить</source>
        <translation>Помножити</translation>
    </message>
    <message>
        <source>Разделить</source>
        <translation>Поділити</translation>
    </message>
    <message>
        <source>Вычислить</source>
        <translation>Обчислити</translation>
    </message>
    <message>
        <source>Возвести в степень</source>
        <translation>Піднести до степеня</translation>
    </message>
    <message>
        <source>Процент</source>
        <translation>Відсоток</translation>
    </message>
    <message>
        <source>Сменить знак</source>
        <translation>Змінити знак</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Справка &quot;Лорвен&apos; Версия Beta 2.0.3</source>
        <translation>Довідка &quot;Лорвен&apos; Версія Beta 2.0.3</translation>
    </message>
    <message>
        <source>Руководство пользователя</source>
        <translation>Посібник користувача</translation>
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
Довідка до програми «Мирвалон».

Програма «Zentor» призначена для розв’язання різних математичних задач.

Функції програми.

1.	Обчислення арифметичних функцій, таких як «+ - додавання, - - віднімання, * - множення, / - ділення».
2.	знаходження відсотків від числа.
3.	розв’язання квадратних рівнянь.
4.	розв’язання тригонометричних функцій.
5.	знаходження Факторіала числа.
6.	переведення чисел з десяткової системи у двійкову.
7.	піднесення числа до степеня.
8.	знаходження квадратного кореня з числа.
9.	робота з пам’яттю.

Гарячі клавіші.

1.	цифри від 0 до 9;
2.	арифметичні знаки «+ - плюс, - - мінус, * - помножити, / - поділити».
3.	F1 - довідка.
4.	F2 - обчислити квадратний корінь.
5.	F3 - викликає функцію розв’язання квадратних рівнянь.
6.	«^» - «кришка» - знак степеня.
7.	«=» - «дорівнює» - Enter.
8.	«Esc» - очистити дисплей калькулятора.
9.	«!» - «Знак оклику» - знак факторіала.
10.	«F5» - записати в комірку пам’яті 1 (таких комірок 3).
11.	«F6» - записати в комірку пам’яті 2.
12.	«F7» - записати в комірку пам’яті 3.
13.	«Shift+F5» - викликати з комірки пам’яті 1.
14.	«Shift+F5» - викликати з комірки пам’яті 1.
15.	15. «Shift+F6» - викликати з комірки пам’яті 2.
16.	«Shift+F7» - викликати з комірки пам’яті 3.
17. F9 - знайти синус.
18. Shift+F9 - знайти арксинус.
19. F10 - знайти косинус.
20. Shift+F10 - знайти арккосинус.
21. F11 - знайти тангенс.
22. Shift+F11 - знайти арктангенс.
23. F12 - знайти котангенс.

Особливості роботи.

Для дробового числа пишемо десятковий роздільник наших регіональних налаштувань - «,» або «.».
Якщо ми рахуємо відсоток від числа, наприклад 120, тоді пишемо так: 120 далі знак відсотка «%» і тиснемо Enter.
Якщо ми підносимо число до степеня, тоді пишемо так: 2^3 і тиснемо Enter.
Щоб обчислити квадратний корінь із числа, наприклад 625, пишемо так - 625 і натискаємо F2.
Щоб розв’язати квадратне рівняння: натискаємо F3, і перед нами відкривається віконце з полями для введення коефіцієнтів, 
наприклад, нам потрібно розв’язати рівняння виду:
X^2 +5x +6 =0
Ми вводимо у відповідні поля 1 5 6 - і натискаємо Enter, у полі результату будуть корені нашого рівняння, у нашому випадку: -2 -
3.
Щоб знайти тригонометричні функції, наприклад, нам потрібно знайти «Синус 45» - пишемо 45 і викликаємо потрібний пункт меню.
Так само чинимо з іншими функціями.
Щоб обчислити факторіал, наприклад факторіал 5, потрібно написати 5 і в меню вибрати відповідний пункт, натиснути Enter і 
ще раз натиснути Enter&quot;.

Усі побажання приймаються за адресою:
lorven-feedback@example.org</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Перевод числа с десятичной системы в двоичную</source>
        <translation>Переведення числа з десяткової системи у двійкову</translation>
    </message>
    <message>
        <source>Десятичное число</source>
        <translation>Десяткове число</translation>
    </message>
    <message>
        <source>Двоичное число</source>
        <translation>Двійкове число</translation>
    </message>
    <message>
        <source>перевести</source>
        <translation>перевести</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Решение квадратных уравнений</source>
        <translation>Розв’язання квадратних рівнянь</translation>
    </message>
    <message>
        <source>Коэффициент A</source>
        <translation>Коефіцієнт A</translation>
    </message>
    <message>
        <source>Коэффициент B</source>
        <translation>Коефіцієнт B</translation>
    </message>
    <message>
        <source>Коэффициент C</source>
        <translation>Коефіцієнт C</translation>
    </message>
    <message>
        <source>Вычислить корни</source>
        <translation>Знайти корені</translation>
    </message>
</context>
<context>
    <name>lorven::TForm1</name>
    <message>
        <source>Десятичный разделитель</source>
        <translation>Десятковий роздільник</translation>
    </message>
    <message>
        <source>Десятичная запятая</source>
        <translation>Десяткова кома</translation>
    </message>
    <message>
        <source>Десятичная точка</source>
        <translation>Десяткова крапка</translation>
    </message>
</context>
<context>
    <name>lorven::TForm4</name>
    <message>
        <source>Данное уравнение не имеет решения</source>
        <translation>Це рівняння не має розв’язку</translation>
    </message>
</context>
</TS>
