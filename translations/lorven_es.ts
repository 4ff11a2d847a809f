<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>имя[:параметры]</source>
        <translation>nombre[:opciones]</translation>
    </message>
    <message>
        <source>Модуль платформы: xcb, wayland, offscreen, ...</source>
        <translation>El plugin de plataforma: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>путь</source>
        <translation>ruta</translation>
    </message>
    <message>
        <source>Папка, в которой искать модули платформы.</source>
        <translation>Una carpeta en la que buscar plugins de plataforma.</translation>
    </message>
    <message>
        <source>тема</source>
        <translation>tema</translation>
    </message>
    <message>
        <source>Тема платформы.</source>
        <translation>El tema de la plataforma.</translation>
    </message>
    <message>
        <source>модуль</source>
        <translation>plugin</translation>
    </message>
    <message>
        <source>Общий модуль, который нужно загрузить.</source>
        <translation>Un plugin genérico que cargar.</translation>
    </message>
    <message>
        <source>стиль</source>
        <translation>estilo</translation>
    </message>
    <message>
        <source>Стиль виджетов, например fusion.</source>
        <translation>El estilo de los widgets, por ejemplo fusion.</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Файл таблицы стилей для виджетов.</source>
        <translation>Un archivo de hoja de estilo para los widgets.</translation>
    </message>
    <message>
        <source>Расположить содержимое окон справа налево.</source>
        <translation>Disponer el contenido de las ventanas de derecha a izquierda.</translation>
    </message>
    <message>
        <source>геометрия</source>
        <translation>geometría</translation>
    </message>
    <message>
        <source>Геометрия главного окна: ШИРИНАxВЫСОТА+X+Y.</source>
        <translation>La geometría de la ventana principal: ANCHURAxALTURA+X+Y.</translation>
    </message>
    <message>
        <source>То же, что -qwindowgeometry.</source>
        <translation>Lo mismo que -qwindowgeometry.</translation>
    </message>
    <message>
        <source>заголовок</source>
        <translation>título</translation>
    </message>
    <message>
        <source>Заголовок главного окна.</source>
        <translation>El título de la ventana principal.</translation>
    </message>
    <message>
        <source>То же, что -qwindowtitle.</source>
        <translation>Lo mismo que -qwindowtitle.</translation>
    </message>
    <message>
        <source>значок</source>
        <translation>icono</translation>
    </message>
    <message>
        <source>Файл значка окон.</source>
        <translation>El archivo de icono de las ventanas.</translation>
    </message>
    <message>
        <source>То же, что -qwindowicon.</source>
        <translation>Lo mismo que -qwindowicon.</translation>
    </message>
    <message>
        <source>сеанс</source>
        <translation>sesión</translation>
    </message>
    <message>
        <source>Сеанс, который нужно восстановить (его передаёт диспетчер сеансов).</source>
        <translation>La sesión que restaurar (la indica el gestor de sesiones).</translation>
    </message>
    <message>
        <source>дисплей</source>
        <translation>pantalla</translation>
    </message>
    <message>
        <source>Дисплей X, например :0.</source>
        <translation>La pantalla X, por ejemplo :0.</translation>
    </message>
    <message>
        <source>имя</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Имя программы для ресурсов X.</source>
        <translation>El nombre del programa para los recursos de X.</translation>
    </message>
    <message>
        <source>визуал</source>
        <translation>visual</translation>
    </message>
    <message>
        <source>Визуал X, который нужно использовать.</source>
        <translation>El visual de X que usar.</translation>
    </message>
    <message>
        <source>Никогда не захватывать мышь и клавиатуру (X11).</source>
        <translation>No capturar nunca el ratón ni el teclado (X11).</translation>
    </message>
    <message>
        <source>Захватывать мышь и клавиатуру даже под отладчиком (X11).</source>
        <translation>Capturar el ratón y el teclado incluso bajo un depurador (X11).</translation>
    </message>
    <message>
        <source>Напечатать в конце, сколько виджетов осталось не уничтоженными.</source>
        <translation>Mostrar al final cuántos widgets quedaron sin destruir.</translation>
    </message>
    <message>
        <source>Загрузить модуль тестируемости Qt.</source>
        <translation>Cargar el plugin de pruebas de Qt.</translation>
    </message>
    <message>
        <source>port:порт[,host:адрес]</source>
        <translation>port:puerto[,host:dirección]</translation>
    </message>
    <message>
        <source>Включить отладчик QML.</source>
        <translation>Activar el depurador de QML.</translation>
    </message>
    <message>
        <source>Лорвен, настольный калькулятор.
Аргументов он не принимает: с его окнами работают мышью и клавиатурой
(клавиши перечислены на странице руководства lorven(1)).</source>
        <translation>Lorven, una calculadora.
No admite argumentos: sus ventanas se manejan con el ratón y el teclado
(las teclas se enumeran en la página de manual lorven(1)).</translation>
    </message>
    <message>
        <source>Qt не читает значение после «=» в «%1»: пишите -%2 %3.</source>
        <translation>Qt no lee ningún valor tras «=» en «%1»: escriba -%2 %3.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: калькулятор не принимает аргументов.</source>
        <translation>Argumento inesperado «%1»: la calculadora no admite ninguno.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Muestra la ayuda, incluidas las opciones generales de Qt.</translation>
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
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Ячейка памяти 1</source>
        <translation>Celda de memoria 1</translation>
    </message>
    <message>
        <source>Ячейка памяти 2</source>
        <translation>Celda de memoria 2</translation>
    </message>
    <message>
        <source>Ячейка памяти 3</source>
        <translation>Celda de memoria 3</translation>
    </message>
    <message>
        <source>Главное меню</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Дополнительные комманды</source>
        <translation>Comandos adicionales</translation>
    </message>
    <message>
        <source>Тригонометрические функции</source>
        <translation>Funciones trigonométricas</translation>
    </message>
    <message>
        <source>память</source>
        <translation>memoria</translation>
    </message>
    <message>
        <source>занести</source>
        <translation>guardar</translation>
    </message>
    <message>
        <source>Извлечь</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>Извлечь корень квадратный</source>
        <translation>Calcular la raíz cuadrada</translation>
    </message>
    <message>
        <source>Решить квадратное уравнение</source>
        <translation>Resolver una ecuación de segundo grado</translation>
    </message>
    <message>
        <source>Синус</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Косинус</source>
        <translation>Coseno</translation>
    </message>
    <message>
        <source>Тангенс</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Котангенс</source>
        <translation>Cotangente</translation>
    </message>
    <message>
        <source>Арксинус</source>
        <translation>Arcoseno</translation>
    </message>
    <message>
        <source>Арккосинус</source>
        <translation>Arcocoseno</translation>
    </message>
    <message>
        <source>Арктангенс</source>
        <translation>Arcotangente</translation>
    </message>
    <message>
        <source>Арккотангенс</source>
        <translation>Arcocotangente</translation>
    </message>
    <message>
        <source>Факториал числа</source>
        <translation>Factorial de un número</translation>
    </message>
    <message>
        <source>Системы счисления</source>
        <translation>Sistemas de numeración</translation>
    </message>
    <message>
        <source>Руководство пользователя</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>Сложить</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Вычесть</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>Умножить</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Разделить</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Вычислить</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Возвести в степень</source>
        <translation>Elevar a una potencia</translation>
    </message>
    <message>
        <source>Процент</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Сменить знак</source>
        <translation>Cambiar el signo</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Справка &quot;Лорвен&apos; Версия Beta 2.0.3</source>
        <translation>Ayuda &quot;Lorven&apos; Versión Beta 2.0.3</translation>
    </message>
    <message>
        <source>Руководство пользователя</source>
        <translation>Guía del usuario</translation>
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
Ayuda del programa «Mirvalon».

El programa «Zentor» sirve para resolver diversos problemas matemáticos.

Funciones del programa.

1.	Cálculo de funciones aritméticas como «+ - suma, - - resta, * - multiplicación, / - división».
2.	cálculo de porcentajes de un número.
3.	resolución de ecuaciones de segundo grado.
4.	resolución de funciones trigonométricas.
5.	cálculo del Factorial de un número.
6.	conversión de números del sistema decimal al binario.
7.	elevación de un número a una potencia.
8.	cálculo de la raíz cuadrada de un número.
9.	trabajo con la memoria.

Teclas de acceso rápido.

1.	cifras del 0 al 9;
2.	signos aritméticos «+ - más, - - menos, * - multiplicar, / - dividir».
3.	F1 - ayuda.
4.	F2 - calcular la raíz cuadrada.
5.	F3 - abre la función de resolución de ecuaciones de segundo grado.
6.	«^» - «acento circunflejo» - el signo de potencia.
7.	«=» - «igual» - Intro.
8.	«Escape» - borrar la pantalla de la calculadora.
9.	«!» - «Signo de exclamación» - el signo del factorial.
10.	«F5» - guardar en la celda de memoria 1 (hay 3 celdas así).
11.	«F6» - guardar en la celda de memoria 2.
12.	«F7» - guardar en la celda de memoria 3.
13.	«Mayúsculas+F5» - recuperar de la celda de memoria 1.
14.	«Mayúsculas+F5» - recuperar de la celda de memoria 1.
15.	15. «Mayúsculas+F6» - recuperar de la celda de memoria 2.
16.	«Mayúsculas+F7» - recuperar de la celda de memoria 3.
17. F9 - calcular el seno.
18. Mayúsculas+F9 - calcular el arcoseno.
19. F10 - calcular el coseno.
20. Mayúsculas+F10 - calcular el arcocoseno.
21. F11 - calcular la tangente.
22. Mayúsculas+F11 - calcular la arcotangente.
23. F12 - calcular la cotangente.

Cómo se usa.

Si necesitamos un número con decimales, escribimos el separador decimal de nuestra configuración regional - «,» o «.».
Para el porcentaje de un número, por ejemplo 120, escribimos así: 120, luego el signo «%» y pulsamos Intro.
Si elevamos un número a una potencia, escribimos así: 2^3 y pulsamos Intro.
Para calcular la raíz cuadrada de un número, por ejemplo 625, escribimos así - 625 y pulsamos F2.
Para resolver ecuaciones de segundo grado: pulsamos F3 y se abre una ventanita con campos para introducir los coeficientes, 
por ejemplo, necesitamos resolver una ecuación de la forma:
X^2 +5x +6 =0
Introducimos en los campos correspondientes 1 5 6 - y pulsamos Intro, en el campo del resultado estarán las raíces de nuestra ecuación, en nuestro caso: -2 -
3.
Para las funciones trigonométricas, por ejemplo, necesitamos calcular «Seno 45» - escribimos 45 y elegimos la opción de menú necesaria.
Con las demás funciones se procede igual.
Para calcular un factorial, por ejemplo el factorial de 5, hay que escribir 5 y elegir en el menú la opción correspondiente, pulsar Intro y 
pulsar Intro otra vez&quot;.

Todas las sugerencias se reciben en la dirección:
lorven-feedback@example.org</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Перевод числа с десятичной системы в двоичную</source>
        <translation>Conversión de un número de decimal a binario</translation>
    </message>
    <message>
        <source>Десятичное число</source>
        <translation>Número decimal</translation>
    </message>
    <message>
        <source>Двоичное число</source>
        <translation>Número binario</translation>
    </message>
    <message>
        <source>перевести</source>
        <translation>convertir</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Решение квадратных уравнений</source>
        <translation>Resolución de ecuaciones de segundo grado</translation>
    </message>
    <message>
        <source>Коэффициент A</source>
        <translation>Coeficiente A</translation>
    </message>
    <message>
        <source>Коэффициент B</source>
        <translation>Coeficiente B</translation>
    </message>
    <message>
        <source>Коэффициент C</source>
        <translation>Coeficiente C</translation>
    </message>
    <message>
        <source>Вычислить корни</source>
        <translation>Resolver</translation>
    </message>
</context>
<context>
    <name>lorven::TForm1</name>
    <message>
        <source>Десятичный разделитель</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Десятичная запятая</source>
        <translation>Coma decimal</translation>
    </message>
    <message>
        <source>Десятичная точка</source>
        <translation>Punto decimal</translation>
    </message>
</context>
<context>
    <name>lorven::TForm4</name>
    <message>
        <source>Данное уравнение не имеет решения</source>
        <translation>Esta ecuación no tiene solución</translation>
    </message>
</context>
</TS>
