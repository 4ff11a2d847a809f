<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>имя[:параметры]</source>
        <translation>nome[:opções]</translation>
    </message>
    <message>
        <source>Модуль платформы: xcb, wayland, offscreen, ...</source>
        <translation>O plugin de plataforma: xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>путь</source>
        <translation>caminho</translation>
    </message>
    <message>
        <source>Папка, в которой искать модули платформы.</source>
        <translation>Uma pasta onde procurar plugins de plataforma.</translation>
    </message>
    <message>
        <source>тема</source>
        <translation>tema</translation>
    </message>
    <message>
        <source>Тема платформы.</source>
        <translation>O tema da plataforma.</translation>
    </message>
    <message>
        <source>модуль</source>
        <translation>plugin</translation>
    </message>
    <message>
        <source>Общий модуль, который нужно загрузить.</source>
        <translation>Um plugin genérico a carregar.</translation>
    </message>
    <message>
        <source>стиль</source>
        <translation>estilo</translation>
    </message>
    <message>
        <source>Стиль виджетов, например fusion.</source>
        <translation>O estilo dos widgets, por exemplo fusion.</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>Файл таблицы стилей для виджетов.</source>
        <translation>Um arquivo de folha de estilo para os widgets.</translation>
    </message>
    <message>
        <source>Расположить содержимое окон справа налево.</source>
        <translation>Dispor o conteúdo das janelas da direita para a esquerda.</translation>
    </message>
    <message>
        <source>геометрия</source>
        <translation>geometria</translation>
    </message>
    <message>
        <source>Геометрия главного окна: ШИРИНАxВЫСОТА+X+Y.</source>
        <translation>A geometria da janela principal: LARGURAxALTURA+X+Y.</translation>
    </message>
    <message>
        <source>То же, что -qwindowgeometry.</source>
        <translation>O mesmo que -qwindowgeometry.</translation>
    </message>
    <message>
        <source>заголовок</source>
        <translation>título</translation>
    </message>
    <message>
        <source>Заголовок главного окна.</source>
        <translation>O título da janela principal.</translation>
    </message>
    <message>
        <source>То же, что -qwindowtitle.</source>
        <translation>O mesmo que -qwindowtitle.</translation>
    </message>
    <message>
        <source>значок</source>
        <translation>ícone</translation>
    </message>
    <message>
        <source>Файл значка окон.</source>
        <translation>O arquivo de ícone das janelas.</translation>
    </message>
    <message>
        <source>То же, что -qwindowicon.</source>
        <translation>O mesmo que -qwindowicon.</translation>
    </message>
    <message>
        <source>сеанс</source>
        <translation>sessão</translation>
    </message>
    <message>
        <source>Сеанс, который нужно восстановить (его передаёт диспетчер сеансов).</source>
        <translation>A sessão a restaurar (informada pelo gerenciador de sessões).</translation>
    </message>
    <message>
        <source>дисплей</source>
        <translation>tela</translation>
    </message>
    <message>
        <source>Дисплей X, например :0.</source>
        <translation>A tela X, por exemplo :0.</translation>
    </message>
    <message>
        <source>имя</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>Имя программы для ресурсов X.</source>
        <translation>O nome do programa para os recursos do X.</translation>
    </message>
    <message>
        <source>визуал</source>
        <translation>visual</translation>
    </message>
    <message>
        <source>Визуал X, который нужно использовать.</source>
        <translation>O visual do X a usar.</translation>
    </message>
    <message>
        <source>Никогда не захватывать мышь и клавиатуру (X11).</source>
        <translation>Nunca capturar o mouse nem o teclado (X11).</translation>
    </message>
    <message>
        <source>Захватывать мышь и клавиатуру даже под отладчиком (X11).</source>
        <translation>Capturar o mouse e o teclado mesmo sob um depurador (X11).</translation>
    </message>
    <message>
        <source>Напечатать в конце, сколько виджетов осталось не уничтоженными.</source>
        <translation>Mostrar ao final quantos widgets não foram destruídos.</translation>
    </message>
    <message>
        <source>Загрузить модуль тестируемости Qt.</source>
        <translation>Carregar o plugin de testes do Qt.</translation>
    </message>
    <message>
        <source>port:порт[,host:адрес]</source>
        <translation>port:porta[,host:endereço]</translation>
    </message>
    <message>
        <source>Включить отладчик QML.</source>
        <translation>Ativar o depurador QML.</translation>
    </message>
    <message>
        <source>Лорвен, настольный калькулятор.
Аргументов он не принимает: с его окнами работают мышью и клавиатурой
(клавиши перечислены на странице руководства lorven(1)).</source>
        <translation>Lorven, uma calculadora.
Não aceita argumentos: suas janelas são usadas com o mouse e o teclado
(as teclas estão listadas na página de manual lorven(1)).</translation>
    </message>
    <message>
        <source>Qt не читает значение после «=» в «%1»: пишите -%2 %3.</source>
        <translation>O Qt não lê valor depois de “=” em “%1”: escreva -%2 %3.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1»: калькулятор не принимает аргументов.</source>
        <translation>Argumento inesperado “%1”: a calculadora não aceita nenhum.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda sobre as opções da linha de comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra a ajuda, incluindo as opções específicas do Qt.</translation>
    </message>
    <message>
        <source>Displays help, including generic Qt options.</source>
        <translation>Mostra a ajuda, incluindo as opções genéricas do Qt.</translation>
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
        <translation>Visor</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Ячейка памяти 1</source>
        <translation>Célula de memória 1</translation>
    </message>
    <message>
        <source>Ячейка памяти 2</source>
        <translation>Célula de memória 2</translation>
    </message>
    <message>
        <source>Ячейка памяти 3</source>
        <translation>Célula de memória 3</translation>
    </message>
    <message>
        <source>Главное меню</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Дополнительные комманды</source>
        <translation>Comandos adicionais</translation>
    </message>
    <message>
        <source>Тригонометрические функции</source>
        <translation>Funções trigonométricas</translation>
    </message>
    <message>
        <source>память</source>
        <translation>memória</translation>
    </message>
    <message>
        <source>занести</source>
        <translation>armazenar</translation>
    </message>
    <message>
        <source>Извлечь</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>sair</translation>
    </message>
    <message>
        <source>Извлечь корень квадратный</source>
        <translation>Extrair a raiz quadrada</translation>
    </message>
    <message>
        <source>Решить квадратное уравнение</source>
        <translation>Resolver uma equação do segundo grau</translation>
    </message>
    <message>
        <source>Синус</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Косинус</source>
        <translation>Cosseno</translation>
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
        <translation>Arco seno</translation>
    </message>
    <message>
        <source>Арккосинус</source>
        <translation>Arco cosseno</translation>
    </message>
    <message>
        <source>Арктангенс</source>
        <translation>Arco tangente</translation>
    </message>
    <message>
        <source>Арккотангенс</source>
        <translation>Arco cotangente</translation>
    </message>
    <message>
        <source>Факториал числа</source>
        <translation>Fatorial de um número</translation>
    </message>
    <message>
        <source>Системы счисления</source>
        <translation>Sistemas de numeração</translation>
    </message>
    <message>
        <source>Руководство пользователя</source>
        <translation>Guia do usuário</translation>
    </message>
    <message>
        <source>Сложить</source>
        <translation>Somar</translation>
    </message>
    <message>
        <source>Вычесть</source>
        <translation>Subtrair</translation>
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
        <translation>Elevar à potência</translation>
    </message>
    <message>
        <source>Процент</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Сменить знак</source>
        <translation>Trocar o sinal</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Справка &quot;Лорвен&apos; Версия Beta 2.0.3</source>
        <translation>Ajuda &quot;Lorven&apos; Versão Beta 2.0.3</translation>
    </message>
    <message>
        <source>Руководство пользователя</source>
        <translation>Guia do usuário</translation>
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
Ajuda do programa “Mirvalon”.

O programa “Zentor” serve para resolver vários problemas matemáticos.

Funções do programa.

1.	Cálculo de funções aritméticas como “+ - adição, - - subtração, * - multiplicação, / - divisão”.
2.	cálculo de porcentagens de um número.
3.	resolução de equações do segundo grau.
4.	resolução de funções trigonométricas.
5.	cálculo do Fatorial de um número.
6.	conversão de números do sistema decimal para o binário.
7.	elevação de um número a uma potência.
8.	cálculo da raiz quadrada de um número.
9.	trabalho com a memória.

Teclas de atalho.

1.	algarismos de 0 a 9;
2.	sinais aritméticos “+ - mais, - - menos, * - multiplicar, / - dividir”.
3.	F1 - ajuda.
4.	F2 - extrair a raiz quadrada.
5.	F3 - abre a função de resolução de equações do segundo grau.
6.	“^” - “circunflexo” - o sinal de potência.
7.	“=” - “igual” - Enter.
8.	“Esc” - limpar o visor da calculadora.
9.	“!” - “Ponto de exclamação” - o sinal de fatorial.
10.	“F5” - armazenar na célula de memória 1 (há 3 células assim).
11.	“F6” - armazenar na célula de memória 2.
12.	“F7” - armazenar na célula de memória 3.
13.	“Shift+F5” - recuperar da célula de memória 1.
14.	“Shift+F5” - recuperar da célula de memória 1.
15.	15. “Shift+F6” - recuperar da célula de memória 2.
16.	“Shift+F7” - recuperar da célula de memória 3.
17. F9 - calcular o seno.
18. Shift+F9 - calcular o arco seno.
19. F10 - calcular o cosseno.
20. Shift+F10 - calcular o arco cosseno.
21. F11 - calcular a tangente.
22. Shift+F11 - calcular o arco tangente.
23. F12 - calcular a cotangente.

Como funciona.

Para um número decimal, escrevemos o separador decimal das nossas configurações regionais - “,” ou “.”.
Para a porcentagem de um número, por exemplo 120, escrevemos assim: 120, depois o sinal “%” e pressionamos Enter.
Se elevamos um número a uma potência, escrevemos assim: 2^3 e pressionamos Enter.
Para extrair a raiz quadrada de um número, por exemplo 625, escrevemos assim - 625 e pressionamos F2.
Para resolver equações do segundo grau: pressionamos F3 e abre-se uma janelinha com campos para digitar os coeficientes, 
por exemplo, precisamos resolver uma equação da forma:
X^2 +5x +6 =0
Digitamos nos campos correspondentes 1 5 6 - e pressionamos Enter, no campo do resultado estarão as raízes da nossa equação, no nosso caso: -2 -
3.
Para calcular funções trigonométricas, por exemplo, precisamos calcular “Seno 45” - escrevemos 45 e escolhemos o item de menu necessário.
Fazemos o mesmo com as outras funções.
Para calcular um fatorial, por exemplo o fatorial de 5, é preciso escrever 5 e escolher no menu o item correspondente, pressionar Enter e 
pressionar Enter mais uma vez&quot;.

Todas as sugestões são bem-vindas no endereço:
lorven-feedback@example.org</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Перевод числа с десятичной системы в двоичную</source>
        <translation>Conversão de um número de decimal para binário</translation>
    </message>
    <message>
        <source>Десятичное число</source>
        <translation>Número decimal</translation>
    </message>
    <message>
        <source>Двоичное число</source>
        <translation>Número binário</translation>
    </message>
    <message>
        <source>перевести</source>
        <translation>converter</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Решение квадратных уравнений</source>
        <translation>Resolução de equações do segundo grau</translation>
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
        <translation>Vírgula decimal</translation>
    </message>
    <message>
        <source>Десятичная точка</source>
        <translation>Ponto decimal</translation>
    </message>
</context>
<context>
    <name>lorven::TForm4</name>
    <message>
        <source>Данное уравнение не имеет решения</source>
        <translation>Esta equação não tem solução</translation>
    </message>
</context>
</TS>
